// Paints without a GPU. SDL's software renderer is slow at fading and scaling and smooths nothing
// that is turned, so pixman composes the frame, in memory of its own that keeps the last one. Only
// the damage is composed and copied out, and a window is told to show only that.
#pragma once

#include <pixman.h>

#include "desktop/canvas.h"

namespace desktop {

// pixman's handle on pixels.
using Image = Owned<pixman_image_t, pixman_image_unref>;

class SoftwareCanvas : public Canvas {
 public:
  // Paints into a surface, such as a picture's, which must outlive it.
  explicit SoftwareCanvas(SDL_Surface& surface) : surface_(&surface) {}
  // Paints into a window's own surface.
  explicit SoftwareCanvas(SDL_Window& window) : window_(&window) {}

  PixelSize size() override;
  bool isAccelerated() const override { return false; }
  bool keepsFrames() const override { return true; }
  void begin(const Region& damage) override;
  void draw(const Stamp& stamp, Bitmap& bitmap) override;
  void finish() override;

 private:
  SDL_Surface* target();
  void drawTurned(const Stamp& stamp, const Bitmap& bitmap, const SDL_Rect& area);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  Surface pixels_;
  Image frame_;
  Region damage_;
};

}  // namespace desktop
