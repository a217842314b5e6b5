// What the painter paints on: a renderer's output, reached through the GPU or without one.
#pragma once

#include "desktop/bitmap.h"
#include "desktop/stamp.h"

namespace desktop {

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Starts a black frame.
  virtual void begin(PixelSize size) = 0;
  virtual void draw(const Stamp& stamp, Bitmap& bitmap) = 0;
  // Leaves the frame with the renderer, ready to be presented.
  virtual void finish() = 0;
};

}  // namespace desktop
