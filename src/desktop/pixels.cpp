/*
 * Makes, loads and resamples surfaces in one pixel format, and converts their colours in place. A
 * surface with plain alpha goes through premultiply, then resampled, then unpremultiply.
 */
#include "desktop/pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

namespace desktop {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Takes the rows as one run, which needs a pitch of exactly four bytes a pixel.
std::span<Uint32> pixelsOf(SDL_Surface& surface) {
  return {static_cast<Uint32*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

// The factor counts in 65536ths.
Uint32 withColorScaled(Uint32 pixel, Uint32 factor) {
  // Adding 0x8000 rounds to nearest. The largest product, 255 * (255 << 16), still fits in 32
  // bits.
  const auto channel = [&](int shift) {
    return std::min(255u, ((pixel >> shift & 255) * factor + 0x8000) >> 16) << shift;
  };
  return (pixel & 0xff000000) | channel(16) | channel(8) | channel(0);
}

}  // namespace

Surface makeSurface(int width, int height) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat));
}

Surface loadSurface(const std::filesystem::path& file) {
  const Surface loaded(IMG_Load(file.c_str()));
  return Surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), kFormat, 0) : nullptr);
}

void premultiply(SDL_Surface& surface) {
  for (Uint32& pixel : pixelsOf(surface)) {
    const Uint32 alpha = pixel >> 24;
    // At alpha 128 a colour of 200 becomes 100 here, and unpremultiply brings it back as 199.
    if (alpha != 255) pixel = alpha == 0 ? 0 : withColorScaled(pixel, alpha * 257);
  }
}

bool unpremultiply(SDL_Surface& surface) {
  bool isOpaque = true;
  for (Uint32& pixel : pixelsOf(surface)) {
    const Uint32 alpha = pixel >> 24;
    if (alpha == 255) continue;
    isOpaque = false;
    if (alpha != 0) pixel = withColorScaled(pixel, (255u << 16) / alpha);
  }
  return isOpaque;
}

// From 1000 pixels wide to 200 it goes by 500 and 250; a side that grows gets there in the first
// step.
Surface resampled(SDL_Surface& source, int width, int height) {
  // A linear filter skips pixels when it shrinks by more than half, so go there in steps.
  Surface step = makeSurface(std::max(width, source.w / 2), std::max(height, source.h / 2));
  SDL_SoftStretchLinear(&source, nullptr, step.get(), nullptr);
  return step->w == width && step->h == height ? std::move(step) : resampled(*step, width, height);
}

}  // namespace desktop
