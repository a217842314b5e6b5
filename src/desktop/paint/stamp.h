// A drawing's place on a canvas, in pixels with y down, and how it is laid on.
#pragma once

#include <vector>

#include "desktop/paint/bitmap.h"
#include "desktop/paint/sdl.h"
#include "engine/drawing.h"

namespace desktop {

// The nearest whole pixels.
SDL_Rect rectOf(const engine::Box& box);

struct Stamp {
  engine::Transform quad;  // From the unit square, whose origin is a bitmap's first pixel.
  SDL_Rect clip;
  Uint8 opacity = SDL_ALPHA_OPAQUE;
  bool isAdditive = false;
  std::optional<engine::Portion> portion;
  std::optional<Ink> ink;  // The bitmap's, so that no time goes on pixels that it leaves alone.

  bool isUpright() const { return quad.xAxis.y == 0 && quad.yAxis.x == 0; }
  bool isDial() const;
  // The part of the unit square that shows, as a fan of triangles around its first point.
  std::vector<engine::Vec2> fan() const;
  // The pixels that it may change.
  SDL_Rect bounds() const;
  // The pixels that may differ from the last stamp's, when the two are alike but for how much of
  // the picture they show.
  SDL_Rect changeFrom(const Stamp& before) const;
};

}  // namespace desktop
