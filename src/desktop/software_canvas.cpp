#include "desktop/software_canvas.h"

#include <span>

namespace desktop {
namespace {

using namespace engine;

constexpr Uint32 kOpaqueBlack = 0xff000000;

pixman_fixed_t fixed(float value) { return whole(value * pixman_fixed_1); }

Image solid(Uint32 pixel, Uint8 opacity) {
  const auto channel = [=](int shift) {
    return static_cast<Uint16>((pixel >> shift & 255) * opacity / kOpaque * 0x101);
  };
  const pixman_color_t color{channel(16), channel(8), channel(0), channel(24)};
  return Image(pixman_image_create_solid_fill(&color));
}

// The stamp's quad as seen from the corner of the area that is painted.
Transform quadWithin(const Stamp& stamp, const SDL_Rect& area) {
  return Transform{.origin = {static_cast<float>(-area.x), static_cast<float>(-area.y)}} *
         stamp.quad;
}

// Null when the quad has no extent.
Image sourceOf(const Stamp& stamp, const Bitmap& bitmap, const SDL_Rect& area) {
  const PixelSize size = bitmap.size();
  const auto perPixel = [](Vec2 axis, int pixels) {
    return Vec2{axis.x / static_cast<float>(pixels), axis.y / static_cast<float>(pixels)};
  };
  const Transform quad = quadWithin(stamp, area);
  const auto back =
      Transform{perPixel(quad.xAxis, size.width), perPixel(quad.yAxis, size.height), quad.origin}
          .inverse();
  if (!back) return nullptr;
  const pixman_transform_t matrix{
      {{fixed(back->xAxis.x), fixed(back->yAxis.x), fixed(back->origin.x)},
       {fixed(back->xAxis.y), fixed(back->yAxis.y), fixed(back->origin.y)},
       {0, 0, pixman_fixed_1}}};
  // Told of no alpha pixman copies rather than blends, but it has no quick way to fade such pixels.
  const bool covers = bitmap.isOpaque() && stamp.opacity == kOpaque;
  Image source(pixman_image_create_bits(covers ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, size.width,
                                        size.height, bitmap.pixels(), bitmap.surface()->pitch));
  // Upright edges are hard, so that neighbours meet without a seam; turned ones fade out.
  pixman_image_set_repeat(source.get(), stamp.isUpright() ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  pixman_image_set_transform(source.get(), &matrix);
  pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  return source;
}

Image fanMask(const Stamp& stamp, const SDL_Rect& area) {
  const auto corner = [quad = quadWithin(stamp, area)](Vec2 point) {
    return pixman_point_fixed_t{fixed(quad(point).x), fixed(quad(point).y)};
  };
  Image mask(pixman_image_create_bits(PIXMAN_a8, area.w, area.h, nullptr, 0));
  const std::vector<Vec2> fan = stamp.fan();
  for (std::size_t i = 2; i < fan.size(); ++i) {
    const pixman_triangle_t triangle{corner(fan[0]), corner(fan[i - 1]), corner(fan[i])};
    pixman_add_triangles(mask.get(), 0, 0, 1, &triangle);
  }
  for (Uint8& cover : std::span(reinterpret_cast<Uint8*>(pixman_image_get_data(mask.get())),
                                pixman_image_get_stride(mask.get()) * area.h)) {
    cover = static_cast<Uint8>(cover * stamp.opacity / kOpaque);
  }
  return mask;
}

// Null when all of the area shows in full.
Image maskOf(const Stamp& stamp, const SDL_Rect& area) {
  if (stamp.isDial() || (stamp.portion && !stamp.isUpright())) return fanMask(stamp, area);
  if (stamp.opacity == kOpaque) return nullptr;
  return solid(kOpaqueBlack, stamp.opacity);
}

}  // namespace

void SoftwareCanvas::begin(PixelSize size) {
  if (size != size_) {
    size_ = size;
    texture_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888,
                                     SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) throw std::bad_alloc();
  std::fill_n(static_cast<char*>(pixels), pitch * size.height, 0);
  frame_.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, size.width, size.height,
                                        static_cast<Uint32*>(pixels), pitch));
}

void SoftwareCanvas::draw(const Stamp& stamp, Bitmap& bitmap) {
  const SDL_Rect area = stamp.bounds();
  if (SDL_RectEmpty(&area)) return;
  const bool isFill = bitmap.size().area() == 1 && stamp.isUpright() && !stamp.isDial();
  const Image source =
      isFill ? solid(*bitmap.pixels(), stamp.opacity) : sourceOf(stamp, bitmap, area);
  const Image mask = isFill ? nullptr : maskOf(stamp, area);
  if (!source) return;
  pixman_image_composite32(stamp.isAdditive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, source.get(),
                           mask.get(), frame_.get(), 0, 0, 0, 0, area.x, area.y, area.w, area.h);
}

void SoftwareCanvas::finish() {
  frame_.reset();
  SDL_UnlockTexture(texture_.get());
  SDL_RenderCopy(&renderer_, texture_.get(), nullptr, nullptr);
}

}  // namespace desktop
