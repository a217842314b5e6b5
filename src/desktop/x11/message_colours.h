// The message window's colours, as the screen that it opens on can show them.
#pragma once

#include "desktop/paint/sdl.h"

namespace desktop {

// SDL hands the X server each colour's red, green and blue as the pixel's value, which only a
// screen of 24 bits a pixel takes so: on one of 8 bits, in a colour map, the button's label showed
// black on black. So each colour is asked of the screen's colour map for as long as this lives, and
// SDL is given the pixel that the server answers with, in the place of the colour.
class MessageColours {
 public:
  MessageColours();
  MessageColours(const MessageColours&) = delete;
  MessageColours& operator=(const MessageColours&) = delete;
  ~MessageColours();

  // Nothing where there is no display, or its pixels are of more bits than SDL can be given.
  const SDL_MessageBoxColorScheme* scheme() const { return isOwn_ ? &scheme_ : nullptr; }

 private:
  void* display_ = nullptr;
  SDL_MessageBoxColorScheme scheme_{};
  bool isOwn_ = false;
};

}  // namespace desktop
