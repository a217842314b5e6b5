// What the window manager holds of the game's window: whether it is maximised, full screen or
// minimised, as it tells in the window's _NET_WM_STATE. It keeps a window maximised or full screen
// through a minimise, and tells the state as it is now, however late the game reads its events.
#pragma once

#include <optional>

#include "desktop/paint/sdl.h"

namespace desktop {

struct ManagedState {
  bool isMaximised = false;
  bool isFullscreen = false;
  bool isMinimised = false;
};

// Nothing where the window is no X window.
std::optional<ManagedState> managedStateOf(SDL_Window& window);

// Asks that a window not yet shown be shown full screen, as the window manager then finds it, in
// whatever other state it is to be shown in. SDL's own full screen would be SDL's to leave, not the
// window manager's, which would not give back the size that the window had before.
void askForFullScreen(SDL_Window& window);

}  // namespace desktop
