#include "desktop/lost_display.h"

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

// Xlib ends the program if this returns. The save is as the last frame committed it.
int endWithTheDisplay(::Display*) {
  std::fputs("Brackmoor: the display has gone, and the game ends with it.\n", stderr);
  if (lastThing()) lastThing()();
  _exit(EXIT_SUCCESS);
}

}  // namespace

void whenTheDisplayIsLost(std::function<void()> last) {
  lastThing() = std::move(last);
  XSetIOErrorHandler(endWithTheDisplay);
}

}  // namespace desktop
