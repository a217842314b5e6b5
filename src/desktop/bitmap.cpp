/*
 * Wraps pixel memory in an SDL surface and scales it with linear stretches, through intermediate
 * sizes where a single one would shrink too much.
 */
#include "desktop/bitmap.h"

#include <algorithm>
#include <atomic>

namespace desktop {
namespace {

std::atomic<std::uint64_t> lastId;

}  // namespace

// The surface borrows the pixels without copying them, so memory_ must be filled first and outlive
// it.
Bitmap::Bitmap(PixelSize size, PixelMemory pixels, bool isOpaque)
    : memory_(std::move(pixels)),
      surface_(SDL_CreateRGBSurfaceWithFormatFrom(memory_.data(), size.width, size.height, 32,
                                                  size.width * kBytesAPixel,
                                                  SDL_PIXELFORMAT_ARGB8888)),
      isOpaque_(isOpaque),
      id_(++lastId) {
  if (!surface_) throw std::bad_alloc();
}

bool Bitmap::isOneColor() const {
  // Compares each pixel with the one before it; needs at least one pixel.
  return std::equal(pixels() + 1, pixels() + size().area(), pixels());
}

// A linear filter skips pixels when it shrinks by much more than half. Halving comes last, where it
// blurs least.
Bitmap Bitmap::resampled(PixelSize to) const {
  // Each axis stops at twice its target when it shrinks by more than 2.25 times: 1000 to 100 goes
  // by way of 800, 400 and 200.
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
