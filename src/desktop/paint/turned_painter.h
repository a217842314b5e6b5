// Lays a turned picture over a frame without pixman, which takes several passes over each pixel
// for it: particles are turned pictures, and there are many of them. Each pixel takes the four
// texels around the point that its middle comes from, weighed, faded by the stamp's opacity and
// laid over the pixel, so that it depends on nothing but its own place and comes out the same
// whatever the pieces painted around it.
#pragma once

#include <span>

#include "desktop/paint/bitmap.h"
#include "desktop/paint/stamp.h"

namespace desktop {

// Pixels painted on, eight bits a colour as 0xAARRGGBB: rows of `pitch` pixels from `pixels`.
struct FramePixels {
  Uint32* pixels = nullptr;
  int pitch = 0;
};

// Lays the stamp's picture over the frame within those pieces, where they meet `area`. `back`
// takes a point of the frame to the picture's texels.
void paintTurned(const Stamp& stamp, const Bitmap& bitmap, const engine::Transform& back,
                 FramePixels frame, std::span<const SDL_Rect> pieces, const SDL_Rect& area);

// Turned pictures are laid four pixels at a time where the processor has 256-bit vectors, two at a
// time elsewhere, to the same pixels. Off, it is two everywhere, for comparing. Returns whether it
// is four now.
bool layFourAtATime(bool on);

}  // namespace desktop
