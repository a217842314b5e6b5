// A bitmap's pixels: made from a surface or from pixel memory, and told whether they are opaque.
#include "desktop/paint/bitmap.h"

#include <algorithm>
#include <atomic>
#include <numbers>

namespace desktop {
namespace {

// Lays an SDL surface over pixel memory and derives from the pixels what drawing needs: whether
// all are alike, where any show, a framed copy and resampled versions. The ink and the framed copy
// are kept after the first request and not updated later. Each construction, a resampled bitmap's
// too, takes the next id from this counter, so ids start at 1.
std::atomic<std::uint64_t> lastId;

// A smoothed pixel takes in its neighbours.
constexpr float kSmoothingReach = 1;

// Where the pixels that show lie, a pixel wider each way for smoothing.
Ink inkWithin(PixelSize size, SDL_Rect shown, float farthest) {
  const auto width = static_cast<float>(size.width);
  const auto height = static_cast<float>(size.height);
  const auto at = [](int pixel) { return static_cast<float>(pixel); };
  // A neighbouring pixel's corner lies up to the square root of 2 further out. A wholly opaque
  // bitmap of 10 by 10 gets (7.07 + 1.41) / 10 = 0.85 as its reach.
  const float reach = farthest + kSmoothingReach * std::numbers::sqrt2_v<float>;
  return {.box = {(at(shown.x) - kSmoothingReach) / width, (at(shown.y) - kSmoothingReach) / height,
                  (at(shown.x + shown.w) + kSmoothingReach) / width,
                  (at(shown.y + shown.h) + kSmoothingReach) / height},
          .reach = {reach / width, reach / height}};
}

// In each row the first and last pixels that show are enough, as none between them lies further
// from the middle. They are measured at their outer edges, so right and bottom are one past the
// last pixel.
Ink inkOf(const Uint32* pixels, PixelSize size) {
  const auto shows = [](Uint32 pixel) { return pixel >> 24 != 0; };
  int left = size.width;
  int right = 0;
  int top = size.height;
  int bottom = 0;
  float farthest = 0;  // Squared, from the middle.
  const float middleX = static_cast<float>(size.width) / 2;
  const float middleY = static_cast<float>(size.height) / 2;
  for (int y = 0; y < size.height; ++y) {
    const Uint32* row = pixels + static_cast<long>(y) * size.width;
    const Uint32* first = std::find_if(row, row + size.width, shows);
    if (first == row + size.width) continue;
    const int from = static_cast<int>(first - row);
    int to = size.width;
    while (!shows(row[to - 1])) --to;
    left = std::min(left, from);
    right = std::max(right, to);
    top = std::min(top, y);
    bottom = y + 1;
    for (const int x : {from, to}) {
      for (const int edge : {y, y + 1}) {
        const float dx = static_cast<float>(x) - middleX;
        const float dy = static_cast<float>(edge) - middleY;
        farthest = std::max(farthest, dx * dx + dy * dy);
      }
    }
  }
  if (right == 0) return {};
  return inkWithin(size, {left, top, right - left, bottom - top}, std::sqrt(farthest));
}

}  // namespace

// The surface uses the pixels where they are, so memory_ has to be declared before surface_: it is
// filled first and freed last.
Bitmap::Bitmap(PixelSize size, PixelMemory pixels, bool isOpaque)
    : memory_(std::move(pixels)),
      surface_(SDL_CreateRGBSurfaceWithFormatFrom(memory_.data(), size.width, size.height, 32,
                                                  size.width * kBytesAPixel,
                                                  SDL_PIXELFORMAT_ARGB8888)),
      isOpaque_(isOpaque),
      id_(++lastId) {
  if (!surface_) throw std::bad_alloc();
}

// Compares each pixel with the one before it. A single pixel leaves nothing to compare and gives
// true.
bool Bitmap::isOneColor() const {
  return std::equal(pixels() + 1, pixels() + size().area(), pixels());
}

const std::vector<Uint32>& Bitmap::framed() const {
  if (framed_.empty()) {
    const PixelSize size = this->size();
    // A bitmap of 3 by 2 takes 5 * 4 = 20 values, and its first pixel lands at index 6.
    framed_.assign(static_cast<std::size_t>((size.width + 2) * (size.height + 2)), 0);
    for (int row = 0; row < size.height; ++row) {
      std::copy_n(pixels() + static_cast<long>(row) * size.width, size.width,
                  framed_.begin() + (row + 1) * (size.width + 2) + 1);
    }
  }
  return framed_;
}

const Ink& Bitmap::ink() const {
  const PixelSize size = this->size();
  if (!ink_) {
    ink_ = isOpaque_ ? inkWithin(size, {0, 0, size.width, size.height},
                                 std::hypot(size.width, size.height) / 2)
                     : inkOf(pixels(), size);
  }
  return *ink_;
}

// A linear filter skips pixels when it shrinks by much more than half. Halving comes last, where it
// blurs least.
Bitmap Bitmap::resampled(PixelSize to) const {
  // Works back from the target: 1000 to 100 goes by way of 800, 400 and 200. Up to 2.25 times the
  // target, and when enlarging, it takes one step.
  const auto lastStop = [](int from, int end) { return from * 4 > end * 9 ? end * 2 : end; };
  const PixelSize stop{lastStop(surface_->w, to.width), lastStop(surface_->h, to.height)};
  return stop == to ? stretched(to) : resampled(stop).stretched(to);
}

Bitmap Bitmap::stretched(PixelSize to) const {
  Bitmap result(to);
  result.isOpaque_ = isOpaque_;
  SDL_SoftStretchLinear(surface(), nullptr, result.surface(), nullptr);
  return result;
}

}  // namespace desktop
