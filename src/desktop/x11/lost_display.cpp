// The game's handler of a lost X server, and the way out that it shares with a window that is gone.
#include "desktop/x11/lost_display.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// Last, as its macros would break the names of the others.
#include <X11/Xlib.h>

namespace desktop {
namespace {

std::function<void()>& lastThing() {
  static std::function<void()> last;
  return last;
}

// Xlib ends the program if this returns.
int endOnALostConnection(::Display*) {
  endWithTheDisplay("the display has gone, and the game ends with it");
}

}  // namespace

void whenTheDisplayIsLost(std::function<void()> last) {
  lastThing() = std::move(last);
  XSetIOErrorHandler(endOnALostConnection);
}

// What a closed window would keep, `last` keeps: the window's place, and the save as the last
// frame committed it.
void endWithTheDisplay(const char* why) {
  std::fprintf(stderr, "Brackmoor: %s.\n", why);
  if (lastThing()) lastThing()();
  _exit(EXIT_SUCCESS);
}

}  // namespace desktop
