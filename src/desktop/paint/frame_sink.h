// Where a frame painted without a GPU goes: pixels of eight bits a colour to paint on, and a way to
// show the pieces of them that changed. A window's own surface is one; a frame widened for a
// deep-colour display that SDL cannot draw into is another. The canvas knows neither.
#pragma once

#include <memory>
#include <span>

#include "desktop/paint/sdl.h"

namespace desktop {

class FrameSink {
 public:
  virtual ~FrameSink() = default;

  // What the frame is painted on. It may be made anew between frames, as when the window's size
  // changes; null while the window has no pixels.
  virtual SDL_Surface* surface() = 0;
  // Puts those pieces of the frame on the screen, and nothing else.
  virtual void show(std::span<const SDL_Rect> pieces) = 0;
};

// The window's own surface, in whatever format SDL gave it.
std::unique_ptr<FrameSink> windowSurfaceOf(SDL_Window& window);

// A surface such as a picture's, which must outlive the sink, and is shown nowhere.
std::unique_ptr<FrameSink> pictureSinkOf(SDL_Surface& surface);

}  // namespace desktop
