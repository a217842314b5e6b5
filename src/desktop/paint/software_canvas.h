// Paints without a GPU. SDL's software renderer is slow at fading and scaling and smooths nothing
// that is turned, so pixman composes the frame, on the target's own pixels, which keep the last
// one, and a sink shows it: the window's own surface, or a frame widened for a deep-colour display.
// The ground is kept in memory of its own and laid on the frame where it changed or where
// lively layers moved over it. Only the damage is composed, and a window is told to show only
// that.
#pragma once

#include <pixman.h>

#include "desktop/paint/canvas.h"
#include "desktop/paint/frame_sink.h"

namespace desktop {

// pixman's handle on pixels.
using Image = Owned<pixman_image_t, pixman_image_unref>;

class SoftwareCanvas : public Canvas {
 public:
  // Paints into a surface, such as a picture's, which must outlive it.
  explicit SoftwareCanvas(SDL_Surface& surface);
  // Paints into what the sink gives, and shows it there. The sink must outlive the canvas.
  explicit SoftwareCanvas(FrameSink& sink) : sink_(sink) {}

  PixelSize size() override;
  bool isAccelerated() const override { return false; }
  bool keepsFrames() override;
  void begin(const Region& damage) override;
  void beginLively(const Region& damage) override;
  void draw(const Stamp& stamp, Bitmap& bitmap) override;
  void finish() override;

 private:
  // Pixels that pixman paints on.
  struct Sheet {
    Image image;
    Uint32* pixels = nullptr;
    int pitch = 0;  // In pixels.
  };

  SDL_Surface* target();
  void keepSheets();
  void keepDamage(const Region& damage);
  void drawTurned(const Stamp& stamp, const Bitmap& bitmap, const SDL_Rect& area);

  // A picture's sink, which the canvas owns.
  std::unique_ptr<FrameSink> picture_;
  FrameSink& sink_;
  Surface ground_;
  // The frame, when the target's pixels are not of the kind that pixman paints.
  Surface copy_;
  Sheet groundSheet_;
  Sheet frameSheet_;
  // The target that the frame was last painted on.
  const void* targetPixels_ = nullptr;
  PixelSize targetSize_;
  Sheet* painted_ = &groundSheet_;
  Region damage_;
  std::vector<SDL_Rect> pieces_;  // The damage's rectangles.
};

}  // namespace desktop
