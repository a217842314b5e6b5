#include "desktop/bitmap_cache.h"

#include <algorithm>

namespace desktop {
namespace {

// A size is steady once it has been asked for in this many frames in a row. An enlarged copy is no
// sharper, only quicker to draw, so it has to last for longer to pay.
constexpr long kSteadyFrames = 3;
constexpr long kFramesWorthEnlarging = 15;
// What has not been used for this long is no longer on screen.
constexpr long kIdleFrames = 2;

// All that is kept of a bitmap of one colour, such as the dim behind a popup.
constexpr PixelSize kDot{1, 1};

// Near enough for a thing in motion.
bool isNear(int have, int want, int full) {
  return have <= want * 2 && (have * 5 >= want * 4 || have == full);
}

// Halved for as long as it stays larger than wanted.
int roughLength(int full, int want) {
  return full / 2 >= want ? roughLength(full / 2, want) : full;
}

auto* findIn(auto& copies, auto suits) {
  const auto found =
      std::ranges::find_if(copies, [&](const auto& copy) { return suits(copy.bitmap.size()); });
  return found == copies.end() ? nullptr : &*found;
}

auto* findIn(auto& copies, PixelSize size) {
  return findIn(copies, [size](PixelSize have) { return have == size; });
}

}  // namespace

Bitmap* BitmapCache::get(std::string_view name, PixelSize size, Fit fit, const Source& source) {
  auto known = entries_.find(name);
  if (known == entries_.end()) {
    keepToBudget();
    known = entries_.emplace(name, Entry{.firstFrame = frame_}).first;
    fullCopy(known->second, source);
  }
  Entry& entry = known->second;
  if (entry.fullSize == kDot) size = kDot;
  const bool isNew = entry.firstFrame == frame_;

  const long frames = fit == Fit::Rough ? 0 : framesAskedFor(entry, size);
  const bool wantsExact = size.area() <= entry.fullSize.area()
                              ? frames >= (isNew ? 1 : kSteadyFrames)
                              : frames >= kFramesWorthEnlarging && fit == Fit::Exact;
  Copy* copy = findIn(entry.copies, size);
  if (!copy) copy = wantsExact ? exactCopy(entry, size, source) : roughCopy(entry, size, source);
  if (!copy) return nullptr;
  copy->lastUse = frame_;
  return &copy->bitmap;
}

long BitmapCache::framesAskedFor(Entry& entry, PixelSize size) {
  std::erase_if(entry.demands, [this](const Demand& old) { return old.until < frame_ - 1; });
  const auto found = std::ranges::find(entry.demands, size, &Demand::size);
  Demand& demand =
      found != entry.demands.end() ? *found : entry.demands.emplace_back(Demand{size, frame_});
  demand.until = frame_;
  return frame_ - demand.since + 1;
}

BitmapCache::Copy* BitmapCache::fullCopy(Entry& entry, const Source& source) {
  if (Copy* copy = findIn(entry.copies, entry.fullSize)) {
    copy->lastUse = frame_;
    return copy;
  }
  auto bitmap = entry.isUnreadable ? std::nullopt : source();
  entry.isUnreadable = !bitmap;
  if (!bitmap) return nullptr;
  if (bitmap->isOneColor()) bitmap = bitmap->resampled(kDot);
  entry.fullSize = bitmap->size();
  return &add(entry, std::move(*bitmap));
}

BitmapCache::Copy* BitmapCache::exactCopy(Entry& entry, PixelSize size, const Source& source) {
  Copy* full = fullCopy(entry, source);
  return !full || entry.fullSize == size ? full : &add(entry, full->bitmap.resampled(size));
}

BitmapCache::Copy* BitmapCache::roughCopy(Entry& entry, PixelSize size, const Source& source) {
  const PixelSize full = entry.fullSize;
  Copy* near = findIn(entry.copies, [&](PixelSize have) {
    return isNear(have.width, size.width, full.width) &&
           isNear(have.height, size.height, full.height);
  });
  if (near) return near;
  return exactCopy(
      entry, {roughLength(full.width, size.width), roughLength(full.height, size.height)}, source);
}

BitmapCache::Copy& BitmapCache::add(Entry& entry, Bitmap bitmap) {
  bytes_ += bitmap.bytes();
  return entry.copies.emplace_back(Copy{std::move(bitmap), frame_ - kIdleFrames});
}

void BitmapCache::beginFrame(long budgetInBytes) {
  budget_ = budgetInBytes;
  ++frame_;
  keepToBudget();
}

void BitmapCache::keepToBudget() {
  if (bytes_ <= budget_) return;
  std::vector<std::pair<Entry*, std::list<Copy>::iterator>> idle;
  for (auto& [name, entry] : entries_) {
    for (auto copy = entry.copies.begin(); copy != entry.copies.end(); ++copy) {
      if (copy->lastUse <= frame_ - kIdleFrames) idle.emplace_back(&entry, copy);
    }
  }
  std::ranges::sort(idle, {}, [](const auto& one) { return one.second->lastUse; });
  for (const auto& [entry, copy] : idle) {
    if (bytes_ <= budget_) break;
    bytes_ -= copy->bitmap.bytes();
    entry->copies.erase(copy);
  }
  std::erase_if(entries_, [](const auto& named) {
    return named.second.copies.empty() && !named.second.isUnreadable;
  });
}

}  // namespace desktop
