// Paints without a GPU. SDL's software renderer is slow at fading and scaling and smooths nothing
// that is turned, so pixman composes the frame and the renderer is handed the result.
#pragma once

#include <pixman.h>

#include "desktop/canvas.h"

namespace desktop {

// pixman's handle on pixels.
using Image = Owned<pixman_image_t, pixman_image_unref>;

class SoftwareCanvas : public Canvas {
 public:
  explicit SoftwareCanvas(SDL_Renderer& renderer) : renderer_(renderer) {}

  void begin(PixelSize size) override;
  void draw(const Stamp& stamp, Bitmap& bitmap) override;
  void finish() override;

 private:
  SDL_Renderer& renderer_;
  PixelSize size_;
  Texture texture_;
  Image frame_;  // The texture's pixels, from begin to finish.
};

}  // namespace desktop
