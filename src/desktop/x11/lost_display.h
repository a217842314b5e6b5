// The X server may go away under the game: the session ends, or the server is killed, or another
// program destroys the game's window. Xlib then ends the program from within whatever call found
// the connection broken, before anything on the way out could keep what the player would have kept
// by closing the window.
#pragma once

#include <functional>

namespace desktop {

// From now on, a lost connection to the X server runs `last` and ends the program with status 0,
// as a signal that asks it to end does: the session that showed it is over, which is no fault of
// the game's. Nothing undoes it.
void whenTheDisplayIsLost(std::function<void()> last);

// Ends the program as a lost connection does, saying `why` on standard error: for a window that
// the X server no longer has, in which the game can show nothing again. Safe within Xlib's calls.
[[noreturn]] void endWithTheDisplay(const char* why);

}  // namespace desktop
