// The game's handler of a lost X server, and the way out that it shares with a window that is gone.
#include "desktop/x11/lost_display.h"

#include <SDL_syswm.h>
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

constexpr const char* kWindowGone =
    "the game's window has gone from the display, and the game ends with it";

// Xlib ends the program if this returns.
int endOnALostConnection(::Display*) {
  endWithTheDisplay("the display has gone, and the game ends with it");
}

// The window watched, and the handler that was there before, which has every other error.
::Display* watchedDisplay = nullptr;
::Window watchedWindow = 0;
XErrorHandler othersHandler = nullptr;

// Xlib's own handler ends the program with status 1 on whatever request next names a window that
// is gone.
int endOnAGoneWindow(::Display* display, XErrorEvent* error) {
  if (display == watchedDisplay && error->resourceid == watchedWindow &&
      (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    endWithTheDisplay(kWindowGone);
  }
  return othersHandler ? othersHandler(display, error) : 0;
}

}  // namespace

void whenTheWindowIsGone(SDL_Window& window) {
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) return;
  watchedDisplay = system.info.x11.display;
  watchedWindow = system.info.x11.window;
  if (const XErrorHandler was = XSetErrorHandler(endOnAGoneWindow); was != endOnAGoneWindow) {
    othersHandler = was;
  }
  // A window that is gone while nothing is asked of it, as while the game waits in the
  // background, is told only by the event of its end.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void endIfTheWindowIsGone(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  if (event.type == DestroyNotify && event.xdestroywindow.window == watchedWindow &&
      event.xdestroywindow.display == watchedDisplay) {
    endWithTheDisplay(kWindowGone);
  }
}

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
