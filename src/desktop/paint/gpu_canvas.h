// Paints with an accelerated renderer: every bitmap is a texture on a few triangles. A frame is
// painted whole, as the renderer may not keep the last one.
#pragma once

#include "desktop/paint/canvas.h"

namespace desktop {

class GpuCanvas : public Canvas {
 public:
  explicit GpuCanvas(SDL_Renderer& renderer) : renderer_(renderer) {}

  PixelSize size() override;
  bool isAccelerated() const override { return true; }
  bool keepsFrames() override { return false; }
  void begin(const Region& damage) override;
  // The frame is painted whole, in one piece.
  void beginLively(const Region&) override {}
  void draw(const Stamp& stamp, Bitmap& bitmap) override;
  void finish() override;

 private:
  SDL_Texture* textureOf(Bitmap& bitmap);

  SDL_Renderer& renderer_;
};

}  // namespace desktop
