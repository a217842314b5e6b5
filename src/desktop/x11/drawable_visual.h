// SDL draws a window without a GPU in the window's own pixel format, and knows only formats of
// eight bits a colour. A deep-colour X display (30 bits a pixel) gives windows a format of ten,
// and SDL cannot draw into them at all. Most such displays offer visuals of eight bits a colour
// beside their own, and the X server converts a window of one of those as it shows it. Where there
// is none, the game widens its frame itself (deep_colour_frame.h). On a display of 15 or 16 bits,
// SDL opens the window in a DirectColor visual, whose colour map it fills in steps that show red
// and blue up to 11 of 255 too bright; the game sets them even.
#pragma once

#include <optional>
#include <string>

#include "desktop/paint/sdl.h"

namespace desktop {

// The id of a visual of the window's screen that SDL can draw into, in the form that SDL's hint
// for the window's visual takes; nothing where there is none, or no X server.
std::optional<std::string> drawableVisual(SDL_Window& window);

// Where the window is of a DirectColor visual, sets each colour's cells of its colour map to even
// steps from black to full, so that its pixels show as a TrueColor visual's do: as near to the
// frame's colours as the visual's bits allow. Nothing for any other window.
void evenTheColourSteps(SDL_Window& window);

}  // namespace desktop
