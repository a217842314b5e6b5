// The GPU canvas: each bitmap a texture, laid on by SDL's accelerated renderer.
#include "desktop/paint/gpu_canvas.h"

namespace desktop {

// Draws a frame as textured triangles: begin() clears the whole target, each draw() adds one stamp
// over what is there, and finish() shows the result. A bitmap's texture is made at its first draw
// and stays with the bitmap, so later changes to its pixels would not show.
PixelSize GpuCanvas::size() {
  PixelSize size;
  SDL_GetRendererOutputSize(&renderer_, &size.width, &size.height);
  return size;
}

void GpuCanvas::begin(const Region&) {
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
}

void GpuCanvas::draw(const Stamp& stamp, Bitmap& bitmap) {
  // With premultiplied colours, what has no alpha covers nothing and so only adds its light.
  const Uint8 strength = stamp.opacity;
  // The tint scales colour and alpha alike, as premultiplied pixels need. With alpha 0, what lies
  // beneath is kept in full.
  const SDL_Color tint{strength, strength, strength, stamp.isAdditive ? Uint8{0} : strength};
  const std::vector<engine::Vec2> fan = stamp.fan();
  std::vector<SDL_Vertex> triangles;
  // Four corners give the triangles 0, 1, 2 and 0, 2, 3. A corner of the unit square is also its
  // own texture coordinate.
  for (std::size_t i = 2; i < fan.size(); ++i) {
    for (const engine::Vec2 corner : {fan[0], fan[i - 1], fan[i]}) {
      const engine::Vec2 pixel = stamp.quad(corner);
      triangles.push_back({{pixel.x, pixel.y}, tint, {corner.x, corner.y}});
    }
  }
  SDL_Texture* texture = textureOf(bitmap);
  if (!texture || triangles.empty()) return;
  SDL_RenderSetClipRect(&renderer_, &stamp.clip);
  SDL_RenderGeometry(&renderer_, texture, triangles.data(), static_cast<int>(triangles.size()),
                     nullptr, 0);
}

void GpuCanvas::finish() {
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_RenderPresent(&renderer_);
}

SDL_Texture* GpuCanvas::textureOf(Bitmap& bitmap) {
  // Gives source + target * (1 - source alpha), as the source colours already hold their alpha.
  static const SDL_BlendMode kPremultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (!bitmap.texture) {
    bitmap.texture.reset(SDL_CreateTextureFromSurface(&renderer_, bitmap.surface()));
    SDL_SetTextureBlendMode(bitmap.texture.get(), kPremultiplied);
    SDL_SetTextureScaleMode(bitmap.texture.get(), SDL_ScaleModeLinear);
  }
  return bitmap.texture.get();
}

}  // namespace desktop
