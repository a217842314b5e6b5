// The software canvas: pixman composes the frame in memory, and the sink shows what changed.
#include "desktop/paint/software_canvas.h"

#include <cstring>
#include <span>

#include "desktop/paint/turned_painter.h"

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

// From the frame's pixels to the bitmap's, on the whole frame, so that each pixel comes out the
// same whatever the area painted around it. Nothing when the quad has no extent.
std::optional<Transform> texelsOf(const Stamp& stamp, const Bitmap& bitmap) {
  const PixelSize size = bitmap.size();
  const auto perTexel = [](Vec2 axis, int texels) {
    return axis * (1 / static_cast<float>(texels));
  };
  const Transform& quad = stamp.quad;
  return Transform{perTexel(quad.xAxis, size.width), perTexel(quad.yAxis, size.height), quad.origin}
      .inverse();
}

// Null when the quad has no extent.
Image sourceOf(const Stamp& stamp, const Bitmap& bitmap) {
  if (cornerOf(stamp, bitmap)) return imageOf(stamp, bitmap);
  const auto back = texelsOf(stamp, bitmap);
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
  // Placed on the frame, then moved by whole pixels, so that the mask is the same whatever the
  // area painted.
  const auto corner = [&](Vec2 point) {
    const Vec2 onFrame = stamp.quad(point);
    return pixman_point_fixed_t{fixed(onFrame.x) - area.x * pixman_fixed_1,
                                fixed(onFrame.y) - area.y * pixman_fixed_1};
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

bool isTurnedPicture(const Stamp& stamp) {
  return !stamp.isUpright() && !stamp.portion && !stamp.isAdditive;
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(SDL_Surface& surface)
    : picture_(pictureSinkOf(surface)), sink_(*picture_) {}

SDL_Surface* SoftwareCanvas::target() { return sink_.surface(); }

PixelSize SoftwareCanvas::size() {
  const SDL_Surface* surface = target();
  return surface ? PixelSize{surface->w, surface->h} : PixelSize{};
}

bool SoftwareCanvas::keepsFrames() {
  const SDL_Surface* surface = target();
  return surface && surface->pixels == targetPixels_ &&
         PixelSize{surface->w, surface->h} == targetSize_;
}

// Made again whenever the target's size or pixels change.
void SoftwareCanvas::keepSheets() {
  SDL_Surface* surface = target();
  const PixelSize size{surface->w, surface->h};
  const auto sheetOn = [&](SDL_Surface& pixels) {
    return Sheet{
        .image = Image(pixman_image_create_bits(PIXMAN_x8r8g8b8, size.width, size.height,
                                                static_cast<Uint32*>(pixels.pixels), pixels.pitch)),
        .pixels = static_cast<Uint32*>(pixels.pixels),
        .pitch = pixels.pitch / Bitmap::kBytesAPixel};
  };
  const auto madeOfSize = [&] {
    Surface made(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
    if (!made) throw std::bad_alloc();
    SDL_SetSurfaceBlendMode(made.get(), SDL_BLENDMODE_NONE);
    return made;
  };
  if (!ground_ || PixelSize{ground_->w, ground_->h} != size) {
    groundSheet_ = {};
    ground_ = madeOfSize();
    groundSheet_ = sheetOn(*ground_);
  }
  if (keepsFrames()) return;
  frameSheet_ = {};
  copy_.reset();
  const bool isPaintable = surface->format->format == SDL_PIXELFORMAT_RGB888;
  if (!isPaintable) copy_ = madeOfSize();
  frameSheet_ = sheetOn(isPaintable ? *surface : *copy_);
  targetPixels_ = surface->pixels;
  targetSize_ = size;
}

void SoftwareCanvas::keepDamage(const Region& damage) {
  damage_ = damage;
  damage_.keepWithin({0, 0, ground_->w, ground_->h});
  pieces_ = damage_.rectangles();
}

void SoftwareCanvas::begin(const Region& damage) {
  keepSheets();
  keepDamage(damage);
  painted_ = &groundSheet_;
  // Drawing that strays outside the damage is cut off.
  pixman_image_set_clip_region32(groundSheet_.image.get(), damage_.get());
  const pixman_color_t black{0, 0, 0, 0xffff};
  for (const SDL_Rect& rect : pieces_) {
    const pixman_rectangle16_t box{static_cast<int16_t>(rect.x), static_cast<int16_t>(rect.y),
                                   static_cast<uint16_t>(rect.w), static_cast<uint16_t>(rect.h)};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, groundSheet_.image.get(), &black, 1, &box);
  }
}

void SoftwareCanvas::beginLively(const Region& damage) {
  keepDamage(damage);
  painted_ = &frameSheet_;
  pixman_image_set_clip_region32(frameSheet_.image.get(), damage_.get());
  // Row by row, which is several times quicker than pixman's way with a clip of many pieces.
  for (const SDL_Rect& piece : pieces_) {
    for (int y = piece.y; y < piece.y + piece.h; ++y) {
      const auto at = [&](const Sheet& sheet) {
        return sheet.pixels + static_cast<long>(y) * sheet.pitch + piece.x;
      };
      std::memcpy(at(frameSheet_), at(groundSheet_),
                  static_cast<std::size_t>(piece.w) * Bitmap::kBytesAPixel);
    }
  }
}

void SoftwareCanvas::draw(const Stamp& stamp, Bitmap& bitmap) {
  // Only what lies in the damage is worked out: a fan's mask, above all.
  const SDL_Rect bounds = stamp.bounds();
  const SDL_Rect extents = damage_.extents();
  SDL_Rect area{};
  if (!SDL_IntersectRect(&bounds, &extents, &area) || !damage_.overlaps(area)) return;
  if (isTurnedPicture(stamp)) return drawTurned(stamp, bitmap, area);
  const bool isFill = bitmap.size().area() == 1 && stamp.isUpright() && !stamp.isDial();
  const Image source = isFill ? solid(*bitmap.pixels(), stamp.opacity) : sourceOf(stamp, bitmap);
  const Image mask = isFill ? nullptr : maskOf(stamp, area);
  if (!source) return;
  // A transformed source lies on the frame; a solid one is everywhere.
  const auto corner = isFill ? std::nullopt : cornerOf(stamp, bitmap);
  const SDL_Point from = corner   ? SDL_Point{area.x - corner->x, area.y - corner->y}
                         : isFill ? SDL_Point{}
                                  : SDL_Point{area.x, area.y};
  pixman_image_composite32(stamp.isAdditive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, source.get(),
                           mask.get(), painted_->image.get(), from.x, from.y, 0, 0, area.x, area.y,
                           area.w, area.h);
}

void SoftwareCanvas::drawTurned(const Stamp& stamp, const Bitmap& bitmap, const SDL_Rect& area) {
  const auto back = texelsOf(stamp, bitmap);
  if (!back) return;
  paintTurned(stamp, bitmap, *back, {.pixels = painted_->pixels, .pitch = painted_->pitch}, pieces_,
              area);
}

void SoftwareCanvas::finish() {
  SDL_Surface* surface = target();
  if (!surface || damage_.isEmpty()) return;
  std::vector<SDL_Rect> pieces = pieces_;
  if (pieces.size() > kMostPiecesShown) pieces = {damage_.extents()};
  if (copy_) {
    for (SDL_Rect& piece : pieces) {
      SDL_Rect to = piece;
      SDL_BlitSurface(copy_.get(), &piece, surface, &to);
    }
  }
  sink_.show(pieces);
}

}  // namespace desktop
