// The bitmap cache: copies made from each full size as they are asked for, and the budgets that
// make room for more.
#include "desktop/paint/bitmap_cache.h"

#include <algorithm>

namespace desktop {
namespace {

// A size is steady once it has been asked for in this many frames in a row. An enlarged copy is no
// sharper, only quicker to draw, so it has to last for longer to pay.
constexpr long kSteadyFrames = 3;
constexpr long kFramesWorthEnlarging = 15;
// What has not been used for this long is no longer on screen.
constexpr long kIdleFrames = 2;
constexpr long kFramesBetweenTidying = 30;
constexpr long kFramesBetweenTrimming = 120;

// The budgets, in frames full of pixels. A bitmap is bulky from a third of a frame on.
constexpr long kFramesOfBulky = 3;
constexpr long kFramesOfSmall = 3;
constexpr long kBulkyShare = 3;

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
  if (askedIn_ != frame_) {
    asked_.clear();
    askedIn_ = frame_;
    isSettled_ = true;
  }
  auto known = entries_.find(name);
  if (known == entries_.end()) {
    tidy();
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
  asked_.push_back({&entry, size, fit, copy});
  isSettled_ &= copy->bitmap.size() == size;
  return &copy->bitmap;
}

// What the last frame asked for was in use then, so none of it has gone since.
void BitmapCache::askAgain() {
  askedIn_ = frame_;
  for (Asked& asked : asked_) {
    if (asked.fit != Fit::Rough) framesAskedFor(*asked.entry, asked.size);
    asked.copy->lastUse = frame_;
  }
}

// What has copies was read before, and keeps them and its full size. What has none is made anew,
// as no frame has asked for a copy of it.
void BitmapCache::forgetUnreadable(std::string_view name) {
  const auto known = entries_.find(name);
  if (known == entries_.end()) return;
  isSettled_ = false;
  if (known->second.copies.empty()) {
    entries_.erase(known);
  } else {
    known->second.isUnreadable = false;
  }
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
    if (entry.firstFrame != frame_) copy->lastUse = frame_;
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

// It counts as idle until it is drawn, so that a full size can go once it has been resampled.
BitmapCache::Copy& BitmapCache::add(Entry& entry, Bitmap bitmap) {
  return entry.copies.emplace_back(Copy{std::move(bitmap), frame_ - kIdleFrames});
}

void BitmapCache::beginFrame(PixelSize frameSize) {
  // So that what is asked again is always what the last frame asked for, even if that was nothing.
  if (askedIn_ != frame_) {
    asked_.clear();
    isSettled_ = true;
  }
  frameBytes_ = frameSize.area() * Bitmap::kBytesAPixel;
  if (++frame_ % kFramesBetweenTidying == 0) tidy();
  if (frame_ % kFramesBetweenTrimming == 0) trimHeap();
}

// Each kind has a budget of its own, or one backdrop would push out a hundred small pictures.
void BitmapCache::tidy() {
  const auto isBulky = [this](const Copy& copy) {
    return copy.bitmap.bytes() * kBulkyShare >= frameBytes_;
  };
  keepWithin(kFramesOfBulky * frameBytes_, isBulky);
  keepWithin(kFramesOfSmall * frameBytes_, std::not_fn(isBulky));
  std::erase_if(entries_, [](const auto& named) {
    return named.second.copies.empty() && !named.second.isUnreadable;
  });
}

void BitmapCache::keepWithin(long budget, const std::function<bool(const Copy&)>& isOfKind) {
  long bytes = 0;
  std::vector<std::pair<Entry*, std::list<Copy>::iterator>> idle;
  for (auto& [name, entry] : entries_) {
    for (auto copy = entry.copies.begin(); copy != entry.copies.end(); ++copy) {
      if (!isOfKind(*copy)) continue;
      bytes += copy->bitmap.bytes();
      if (copy->lastUse <= frame_ - kIdleFrames) idle.emplace_back(&entry, copy);
    }
  }
  std::ranges::sort(idle, {}, [](const auto& one) { return one.second->lastUse; });
  for (const auto& [entry, copy] : idle) {
    if (bytes <= budget) break;
    bytes -= copy->bitmap.bytes();
    entry->copies.erase(copy);
  }
}

}  // namespace desktop
