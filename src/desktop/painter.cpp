/*
 * Places a frame's drawings in pixels and draws them in list order on a canvas chosen to suit the
 * renderer. The public paint sets frame_ and toPixels_ first, as each stamp is worked out from
 * them, then hands every visible drawing to the overload for its content. Pictures and texts go on
 * to the last overload, which asks the cache for a bitmap by name and size; plain colours skip the
 * cache.
 */
#include "desktop/painter.h"

#include "desktop/gpu_canvas.h"
#include "desktop/png_reader.h"
#include "desktop/software_canvas.h"

namespace desktop {
namespace {

using namespace engine;

// Text is set this much finer than the frame, as most labels lie in zoomed layers.
constexpr float kTextOversampling = 3;
// No picture is enlarged in advance to more than this many frames.
constexpr long kLargestEnlargement = 2;

// The text comes last, after fields parted by spaces, so that no space or digit in it can pass for
// a field. A colour of 255, 128, 0 reads ff8000.
std::string nameOf(const TextBlock& block, float density) {
  const TextStyle& style = block.style;
  const Vec2 shadow = style.shadow.value_or(Vec2{});
  const auto rgb = [](Color color) { return color.red << 16 | color.green << 8 | color.blue; };
  return format("%g %g %x %d %x %g %g %g %g %g %d ", density, style.size, rgb(style.color),
                style.bold, rgb(style.outline), style.outlineWidth, shadow.x, shadow.y,
                style.box.width, style.box.height, static_cast<int>(style.align)) +
         block.text;
}

std::unique_ptr<Canvas> canvasFor(SDL_Renderer& renderer) {
  if (isAccelerated(renderer)) return std::make_unique<GpuCanvas>(renderer);
  return std::make_unique<SoftwareCanvas>(renderer);
}

}  // namespace

// The renderer, typesetter and host are held by reference and must outlive the painter.
Painter::Painter(SDL_Renderer& renderer, std::filesystem::path resources, Typesetter& typesetter,
                 Host& host)
    : renderer_(renderer),
      resources_(std::move(resources)),
      typesetter_(typesetter),
      host_(host),
      hasGpu_(isAccelerated(renderer)),
      canvas_(canvasFor(renderer)) {}

void Painter::paint(const Drawings& drawings) {
  SDL_GetRendererOutputSize(&renderer_, &frame_.width, &frame_.height);
  const auto width = static_cast<float>(frame_.width);
  const auto height = static_cast<float>(frame_.height);
  // Design y runs upwards and pixel y downwards: design y 0 lands on the frame's height, the full
  // design height on 0.
  toPixels_ = {{width / kDesignSize.width, 0}, {0, -height / kDesignSize.height}, {0, height}};
  bitmaps_.beginFrame(frame_);
  canvas_->begin(frame_);
  for (const Drawing& drawing : drawings) {
    // stampOf caps opacity only from above, so this also keeps negative values from its cast to
    // Uint8.
    if (drawing.opacity <= 0) continue;
    std::visit([&](auto content) { paint(drawing, content); }, drawing.content);
  }
  canvas_->finish();
}

// Takes the unit square to the drawing's box grown by the margin, top left first. With a box of
// 100 by 40 and a margin of 5, (0, 0) goes to (-5, 45) and (1, 1) to (105, -5).
Stamp Painter::stampOf(const Drawing& drawing, float margin) const {
  const Transform fromSquare{{drawing.size.width + 2 * margin, 0},
                             {0, -drawing.size.height - 2 * margin},
                             {-margin, drawing.size.height + margin}};
  // The clip goes through toPixels_ alone, so the drawing's own transform does not move it.
  const Box& clip = drawing.clip;
  const Transform clipCorner{.origin = {clip.left, clip.bottom}};
  return {.quad = toPixels_ * drawing.transform * fromSquare,
          .clip = rectOf((toPixels_ * clipCorner).boxAround({clip.width(), clip.height()})),
          .opacity = static_cast<Uint8>(std::min(drawing.opacity, kOpaque)),
          .isAdditive = drawing.isAdditive,
          .portion = drawing.portion};
}

void Painter::paint(const Drawing& drawing, Color color) {
  Bitmap dot({1, 1});
  SDL_FillRect(dot.surface(), nullptr,
               SDL_MapRGB(dot.surface()->format, color.red, color.green, color.blue));
  canvas_->draw(stampOf(drawing, 0), dot);
}

void Painter::paint(const Drawing& drawing, const Picture* picture) {
  paint(stampOf(drawing, 0), drawing.isParticle, picture->name, [&] {
    auto bitmap = readPng(resources_ / picture->name);
    if (!bitmap) host_.reportResource("unreadable picture " + picture->name);
    return bitmap;
  });
}

void Painter::paint(const Drawing& drawing, const TextBlock* block) {
  const float density = kTextOversampling * std::abs(toPixels_.yAxis.y);
  // The stamp grows by the same margin that the typesetter adds around the box, or the letters
  // would be squeezed.
  paint(stampOf(drawing, Typesetter::margin(block->style)), false, nameOf(*block, density),
        [&] { return typesetter_.set(*block, drawing.size, density); });
}

void Painter::paint(Stamp stamp, bool isParticle, std::string_view name,
                    const BitmapCache::Source& source) {
  using Fit = BitmapCache::Fit;
  Transform& quad = stamp.quad;
  const PixelSize size{whole(quad.xAxis.length()), whole(quad.yAxis.length())};
  if (size.width < 1 || size.height < 1) return;
  // A frame of 1000 by 500 allows enlarging up to 1,000,000 pixels. Particles are fitted roughly
  // whatever this says.
  const bool enlarges = !hasGpu_ && size.area() <= kLargestEnlargement * frame_.area();
  const Fit fit = isParticle ? Fit::Rough : enlarges ? Fit::Exact : Fit::ExactIfSmaller;
  Bitmap* bitmap = bitmaps_.get(name, size, fit, source);
  if (!bitmap) return;
  // Pixel on pixel, nothing blurs.
  if (stamp.isUpright() && bitmap->size() == size) {
    // An origin at 10.4 moves to 10; left there, each pixel would mix neighbouring texels.
    for (Vec2* v : {&quad.xAxis, &quad.yAxis, &quad.origin})
      *v = {std::round(v->x), std::round(v->y)};
  }
  canvas_->draw(stamp, *bitmap);
}

}  // namespace desktop
