#include "desktop/software_canvas.h"

#include <span>

namespace desktop {
namespace {

using namespace engine;

constexpr Uint32 kOpaqueBlack = 0xff000000;
// Many small pieces take longer to copy and show one by one than the box around them.
constexpr std::size_t kMostPiecesShown = 24;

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

// The first pixel's place, when every pixel of the bitmap lands on one of the canvas.
std::optional<SDL_Point> cornerOf(const Stamp& stamp, const Bitmap& bitmap) {
  const Transform& quad = stamp.quad;
  const PixelSize size = bitmap.size();
  const bool isPixelOnPixel = quad.xAxis == Vec2{static_cast<float>(size.width), 0} &&
                              quad.yAxis == Vec2{0, static_cast<float>(size.height)} &&
                              quad.origin.x == std::round(quad.origin.x) &&
                              quad.origin.y == std::round(quad.origin.y);
  if (!isPixelOnPixel) return std::nullopt;
  return SDL_Point{whole(quad.origin.x), whole(quad.origin.y)};
}

Image imageOf(const Stamp& stamp, const Bitmap& bitmap) {
  // Told of no alpha pixman copies rather than blends, but it has no quick way to fade such pixels.
  const bool covers = bitmap.isOpaque() && stamp.opacity == kOpaque;
  const PixelSize size = bitmap.size();
  return Image(pixman_image_create_bits(covers ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, size.width,
                                        size.height, bitmap.pixels(), bitmap.surface()->pitch));
}

// Null when the quad has no extent. Either way it is painted from the corner of the area.
Image sourceOf(const Stamp& stamp, const Bitmap& bitmap, const SDL_Rect& area) {
  if (cornerOf(stamp, bitmap)) return imageOf(stamp, bitmap);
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
  Image source = imageOf(stamp, bitmap);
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

SDL_Surface* SoftwareCanvas::target() {
  // A window's surface is made anew when its size changes.
  return window_ ? SDL_GetWindowSurface(window_) : surface_;
}

PixelSize SoftwareCanvas::size() {
  const SDL_Surface* surface = target();
  return surface ? PixelSize{surface->w, surface->h} : PixelSize{};
}

void SoftwareCanvas::begin(const Region& damage) {
  const PixelSize size = this->size();
  if (!pixels_ || PixelSize{pixels_->w, pixels_->h} != size) {
    frame_.reset();
    pixels_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
    if (!pixels_) throw std::bad_alloc();
    SDL_SetSurfaceBlendMode(pixels_.get(), SDL_BLENDMODE_NONE);
    frame_.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, size.width, size.height,
                                          static_cast<Uint32*>(pixels_->pixels), pixels_->pitch));
  }
  damage_ = damage;
  damage_.keepWithin({0, 0, size.width, size.height});
  // Drawing that strays outside the damage is cut off.
  pixman_image_set_clip_region32(frame_.get(), damage_.get());
  const pixman_color_t black{0, 0, 0, 0xffff};
  for (const SDL_Rect& rect : damage_.rectangles()) {
    const pixman_rectangle16_t box{static_cast<int16_t>(rect.x), static_cast<int16_t>(rect.y),
                                   static_cast<uint16_t>(rect.w), static_cast<uint16_t>(rect.h)};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, frame_.get(), &black, 1, &box);
  }
}

void SoftwareCanvas::draw(const Stamp& stamp, Bitmap& bitmap) {
  const SDL_Rect area = stamp.bounds();
  if (SDL_RectEmpty(&area) || !damage_.overlaps(area)) return;
  const bool isFill = bitmap.size().area() == 1 && stamp.isUpright() && !stamp.isDial();
  const Image source =
      isFill ? solid(*bitmap.pixels(), stamp.opacity) : sourceOf(stamp, bitmap, area);
  const Image mask = isFill ? nullptr : maskOf(stamp, area);
  if (!source) return;
  // A transformed source already starts at the area's corner.
  const auto corner = isFill ? std::nullopt : cornerOf(stamp, bitmap);
  const SDL_Point from = corner ? SDL_Point{area.x - corner->x, area.y - corner->y} : SDL_Point{};
  pixman_image_composite32(stamp.isAdditive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, source.get(),
                           mask.get(), frame_.get(), from.x, from.y, 0, 0, area.x, area.y, area.w,
                           area.h);
}

void SoftwareCanvas::finish() {
  SDL_Surface* surface = target();
  if (!surface || damage_.isEmpty()) return;
  std::vector<SDL_Rect> pieces = damage_.rectangles();
  if (pieces.size() > kMostPiecesShown) pieces = {damage_.extents()};
  for (SDL_Rect& piece : pieces) {
    SDL_Rect to = piece;
    SDL_BlitSurface(pixels_.get(), &piece, surface, &to);
  }
  if (window_)
    SDL_UpdateWindowSurfaceRects(window_, pieces.data(), static_cast<int>(pieces.size()));
}

}  // namespace desktop
