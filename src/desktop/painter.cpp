#include "desktop/painter.h"

#include <array>
#include <numbers>

#include "desktop/pixels.h"

namespace desktop {
namespace {

using namespace engine;

// Text is set this much finer than the frame, as most labels lie in zoomed layers.
constexpr float kTextOversampling = 3;
// A picture larger than this many frames is scaled as it is drawn rather than kept at that size.
constexpr double kLargestExactFit = 2.2;

int whole(float value) { return static_cast<int>(std::lround(value)); }

SDL_Rect rectOf(const Box& box) {
  const int x = whole(box.left);
  const int y = whole(box.bottom);
  return {x, y, whole(box.right) - x, whole(box.top) - y};
}

bool isRadial(const std::optional<Portion>& portion) {
  return portion && (portion->sweep == Sweep::Clockwise || portion->sweep == Sweep::Anticlockwise);
}

// The part of the unit square that a bar shows. Its `bottom` is the smaller y, the upper edge.
Box barOf(const std::optional<Portion>& portion) {
  if (!portion) return {0, 0, 1, 1};
  const float part = portion->percent / 100;
  return portion->sweep == Sweep::FromLeft ? Box{0, 0, part, 1} : Box{0, 1 - part, 1, 1};
}

// The part of the unit square that shows, as a fan of triangles around its first point.
std::vector<Vec2> fanOf(const std::optional<Portion>& portion) {
  if (!isRadial(portion)) {
    const Box bar = barOf(portion);
    return {
        {bar.left, bar.bottom}, {bar.right, bar.bottom}, {bar.right, bar.top}, {bar.left, bar.top}};
  }
  constexpr Vec2 kCentre{0.5f, 0.5f};
  constexpr float kEighth = 12.5f;
  const float side = portion->sweep == Sweep::Clockwise ? 1 : -1;
  const auto onEdge = [&](float percent) {
    const float angle = percent / 50 * std::numbers::pi_v<float>;
    const Vec2 ray{side * std::sin(angle), -std::cos(angle)};
    const Vec2 point = kCentre + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    return Vec2{std::clamp(point.x, 0.f, 1.f), std::clamp(point.y, 0.f, 1.f)};
  };
  std::vector<Vec2> fan{kCentre};
  for (float percent = 0; percent < portion->percent; percent += kEighth) {
    fan.push_back(onEdge(percent));
  }
  fan.push_back(onEdge(portion->percent));
  return fan;
}

std::string nameOf(const TextBlock& block, float density) {
  const TextStyle& style = block.style;
  const Vec2 shadow = style.shadow.value_or(Vec2{});
  const auto rgb = [](Color color) { return color.red << 16 | color.green << 8 | color.blue; };
  return format("%g %g %x %d %x %g %g %g %g %g %d ", density, style.size, rgb(style.color),
                style.bold, rgb(style.outline), style.outlineWidth, shadow.x, shadow.y,
                style.box.width, style.box.height, static_cast<int>(style.align)) +
         block.text;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, std::filesystem::path resources, Typesetter& typesetter,
                 Host& host)
    : renderer_(renderer),
      resources_(std::move(resources)),
      typesetter_(typesetter),
      host_(host),
      textures_(renderer) {}

void Painter::paint(const Drawings& drawings) {
  SDL_GetRendererOutputSize(&renderer_, &frame_.width, &frame_.height);
  const auto width = static_cast<float>(frame_.width);
  const auto height = static_cast<float>(frame_.height);
  toPixels_ = {{width / kDesignSize.width, 0}, {0, -height / kDesignSize.height}, {0, height}};
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
  for (const Drawing& drawing : drawings) {
    if (drawing.opacity <= 0) continue;
    std::visit([&](auto content) { paint(drawing, content); }, drawing.content);
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
  textures_.endFrame();
}

Painter::Placed Painter::place(const Drawing& drawing, float margin) const {
  const Transform fromSquare{{drawing.size.width + 2 * margin, 0},
                             {0, -drawing.size.height - 2 * margin},
                             {-margin, drawing.size.height + margin}};
  const Box& clip = drawing.clip;
  const Transform clipCorner{.origin = {clip.left, clip.bottom}};
  const Placed placed{drawing, toPixels_ * drawing.transform * fromSquare,
                      rectOf((toPixels_ * clipCorner).boxAround({clip.width(), clip.height()}))};
  SDL_RenderSetClipRect(&renderer_, &placed.clip);
  return placed;
}

void Painter::paint(const Drawing& drawing, Color color) {
  const SDL_Rect rect = rectOf(place(drawing, 0).quad.boxAround({1, 1}));
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer_, color.red, color.green, color.blue,
                         static_cast<Uint8>(drawing.opacity));
  SDL_RenderFillRect(&renderer_, &rect);
}

void Painter::paint(const Drawing& drawing, const Picture* picture) {
  paintTexture(place(drawing, 0), picture->name, [&] {
    Surface pixels = loadSurface(resources_ / picture->name);
    if (pixels) {
      premultiply(*pixels);
    } else {
      host_.reportResource("unreadable picture " + picture->name);
    }
    return pixels;
  });
}

void Painter::paint(const Drawing& drawing, const TextBlock* block) {
  const float density = kTextOversampling * std::abs(toPixels_.yAxis.y);
  paintTexture(place(drawing, Typesetter::margin(block->style)), nameOf(*block, density),
               [&] { return typesetter_.set(*block, drawing.size, density); });
}

void Painter::paintTexture(const Placed& placed, std::string_view name,
                           const TextureCache::Source& source) {
  const auto& [drawing, quad, clip] = placed;
  const PixelSize size{whole(quad.xAxis.length()), whole(quad.yAxis.length())};
  if (size.width < 1 || size.height < 1) return;
  const bool isHuge =
      1.0 * size.width * size.height > kLargestExactFit * frame_.width * frame_.height;
  const auto fit =
      isHuge || drawing.isParticle ? TextureCache::Fit::Rough : TextureCache::Fit::Exact;
  const SizedTexture* texture = textures_.get(name, size, fit, source);
  if (!texture) return;

  const bool covers = texture->isOpaque && drawing.opacity == kOpaque;
  SDL_SetTextureBlendMode(texture->texture.get(), drawing.isAdditive ? SDL_BLENDMODE_ADD
                                                  : covers           ? SDL_BLENDMODE_NONE
                                                                     : SDL_BLENDMODE_BLEND);
  const bool isUpright =
      quad.xAxis.y == 0 && quad.yAxis.x == 0 && quad.xAxis.x > 0 && quad.yAxis.y > 0;
  if (isUpright && !isRadial(drawing.portion)) {
    copyUpright(placed, *texture, size);
  } else {
    copyAsFan(placed, *texture);
  }
}

// Only the texels that show are handed over: the software renderer scales before it clips.
void Painter::copyUpright(const Placed& placed, const SizedTexture& texture, PixelSize size) {
  const auto span = [](float start, float end, float origin, int length, int clipStart,
                       int clipLength, int texels) {
    const float texel = static_cast<float>(length) / static_cast<float>(texels);
    const int corner = whole(origin);
    const int first = std::max(whole(start * static_cast<float>(texels)),
                               static_cast<int>(static_cast<float>(clipStart - corner) / texel));
    const int last = std::min(
        whole(end * static_cast<float>(texels)),
        static_cast<int>(std::ceil(static_cast<float>(clipStart + clipLength - corner) / texel)));
    const int from = whole(static_cast<float>(first) * texel);
    return std::array{first, last - first, corner + from,
                      whole(static_cast<float>(last) * texel) - from};
  };
  const auto& [drawing, quad, clip] = placed;
  const Box bar = barOf(drawing.portion);
  const auto x =
      span(bar.left, bar.right, quad.origin.x, size.width, clip.x, clip.w, texture.size.width);
  const auto y =
      span(bar.bottom, bar.top, quad.origin.y, size.height, clip.y, clip.h, texture.size.height);
  const SDL_Rect from{x[0], y[0], x[1], y[1]};
  const SDL_Rect to{x[2], y[2], x[3], y[3]};
  if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) return;
  SDL_SetTextureAlphaMod(texture.texture.get(), static_cast<Uint8>(drawing.opacity));
  SDL_RenderCopy(&renderer_, texture.texture.get(), &from, &to);
}

void Painter::copyAsFan(const Placed& placed, const SizedTexture& texture) {
  const SDL_Color tint{255, 255, 255, static_cast<Uint8>(placed.drawing.opacity)};
  const std::vector<Vec2> fan = fanOf(placed.drawing.portion);
  std::vector<SDL_Vertex> triangles;
  for (std::size_t i = 2; i < fan.size(); ++i) {
    for (const Vec2 corner : {fan[0], fan[i - 1], fan[i]}) {
      const Vec2 pixel = placed.quad(corner);
      triangles.push_back({{pixel.x, pixel.y}, tint, {corner.x, corner.y}});
    }
  }
  if (triangles.empty()) return;
  SDL_SetTextureAlphaMod(texture.texture.get(), SDL_ALPHA_OPAQUE);
  SDL_RenderGeometry(&renderer_, texture.texture.get(), triangles.data(),
                     static_cast<int>(triangles.size()), nullptr, 0);
}

}  // namespace desktop
