// The X server may go away under the game: the session ends, or the server is killed, or another
// program destroys the game's window. Xlib then ends the program from within whatever call found
// the connection broken, before anything on the way out could keep what the player would have kept
// by closing the window.
#pragma once

#include <functional>

#include "desktop/paint/sdl.h"

namespace desktop {

// From now on, a lost connection to the X server runs `last` and ends the program with status 0,
// as a signal that asks it to end does: the session that showed it is over, which is no fault of
// the game's. Nothing undoes it.
void whenTheDisplayIsLost(std::function<void()> last);

// From now on, a window that another program destroys ends the program as a lost connection does:
// nothing shows again, but what the player would have kept by closing it is kept. Called again, it
// watches the window that it is given in place of the last. Nothing where it is no X window.
void whenTheWindowIsGone(SDL_Window& window);
// Ends the program so where an event that SDL passes on as the system's own tells that the watched
// window is destroyed.
void endIfTheWindowIsGone(const SDL_SysWMmsg& message);

// Ends the program as a lost connection does, saying `why` on standard error: for a window that
// the X server no longer has, in which the game can show nothing again. Safe within Xlib's calls.
[[noreturn]] void endWithTheDisplay(const char* why);

}  // namespace desktop
