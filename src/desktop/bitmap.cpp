#include "desktop/bitmap.h"

#include <png.h>

#include <span>

namespace desktop {
namespace {

// Red and blue are multiplied side by side, and x / 255 is (x + x / 256) / 256.
void premultiply(SDL_Surface& surface) {
  const auto scaled = [](Uint32 channels, Uint32 alpha) {
    const Uint32 product = channels * alpha + 0x800080;
    return (product + (product >> 8 & 0xff00ff)) >> 8 & 0xff00ff;
  };
  for (Uint32& pixel : std::span(static_cast<Uint32*>(surface.pixels), surface.w * surface.h)) {
    const Uint32 alpha = pixel >> 24;
    if (alpha == SDL_ALPHA_OPAQUE || pixel == 0) continue;
    pixel = alpha << 24 | scaled(pixel >> 8 & 0xff, alpha) << 8 | scaled(pixel & 0xff00ff, alpha);
  }
}

}  // namespace

Bitmap Bitmap::blank(PixelSize size) {
  Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw std::bad_alloc();
  return {std::move(surface)};
}

// Straight into place: converting afterwards would hold a large picture in memory twice.
std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
  Bitmap bitmap = blank({static_cast<int>(png.width), static_cast<int>(png.height)});
  bitmap.isOpaque = !(png.format & PNG_FORMAT_FLAG_ALPHA);
  png.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  if (!png_image_finish_read(&png, nullptr, bitmap.surface->pixels, 0, nullptr)) {
    return std::nullopt;
  }
  if (!bitmap.isOpaque) premultiply(*bitmap.surface);
  return bitmap;
}

Bitmap Bitmap::resampled(PixelSize to) const {
  const auto inOneStep = [](const Bitmap& from, PixelSize size) {
    Bitmap result = blank(size);
    result.isOpaque = from.isOpaque;
    SDL_SoftStretchLinear(from.surface.get(), nullptr, result.surface.get(), nullptr);
    return result;
  };
  // A linear filter skips pixels when it shrinks by much more than half. Halving comes last, where
  // it blurs least.
  const auto lastStop = [](int from, int to) { return from * 4 > to * 9 ? to * 2 : to; };
  const PixelSize stop{lastStop(surface->w, to.width), lastStop(surface->h, to.height)};
  return stop == to ? inOneStep(*this, to) : inOneStep(resampled(stop), to);
}

Image Bitmap::image() const {
  return Image(pixman_image_create_bits(isOpaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, surface->w,
                                        surface->h, static_cast<Uint32*>(surface->pixels),
                                        surface->pitch));
}

}  // namespace desktop
