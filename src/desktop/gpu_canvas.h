// Paints with an accelerated renderer: every bitmap is a texture on a few triangles.
#pragma once

#include "desktop/canvas.h"

namespace desktop {

class GpuCanvas : public Canvas {
 public:
  explicit GpuCanvas(SDL_Renderer& renderer) : renderer_(renderer) {}

  void begin(PixelSize size) override;
  void draw(const Stamp& stamp, Bitmap& bitmap) override;
  void finish() override { SDL_RenderSetClipRect(&renderer_, nullptr); }

 private:
  SDL_Texture* textureOf(Bitmap& bitmap);

  SDL_Renderer& renderer_;
};

}  // namespace desktop
