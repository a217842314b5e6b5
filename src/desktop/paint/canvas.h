// What the painter paints on: a window or a picture, reached through the GPU or without one.
#pragma once

#include "desktop/paint/bitmap.h"
#include "desktop/paint/region.h"
#include "desktop/paint/stamp.h"

namespace desktop {

class Canvas {
 public:
  virtual ~Canvas() = default;

  // In pixels. It may change between frames, as a window is resized.
  virtual PixelSize size() = 0;
  virtual bool isAccelerated() const = 0;
  // Whether it still holds the last frame, so that painting what changed brings it up to date.
  virtual bool keepsFrames() = 0;

  // A frame is laid in two parts. The ground, the layers under the first lively one, goes first;
  // a canvas that keeps frames keeps it apart, so that what moves over it is repainted without
  // repainting it. This starts the ground, repainting its damage from black. Nothing outside the
  // damage changes.
  virtual void begin(const Region& damage) = 0;
  // Lays the ground on the frame within the frame's damage, which holds the ground's. What is
  // drawn next goes over it.
  virtual void beginLively(const Region& damage) = 0;
  virtual void draw(const Stamp& stamp, Bitmap& bitmap) = 0;
  // Shows the frame.
  virtual void finish() = 0;
};

}  // namespace desktop
