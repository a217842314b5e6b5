// The window manager's state of a window, read from and written into its _NET_WM_STATE.
#include "desktop/x11/managed_state.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <span>
#include <vector>

// Last, as their macros would break the names of the others.
#include <X11/Xatom.h>

namespace desktop {
namespace {

struct XWindow {
  ::Display* display = nullptr;
  ::Window window = 0;

  Atom atom(const char* name) const { return XInternAtom(display, name, False); }
};

std::optional<XWindow> xWindowOf(SDL_Window& window) {
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) return {};
  return XWindow{system.info.x11.display, system.info.x11.window};
}

// None where the window has no state yet.
std::vector<Atom> statesOf(const XWindow& window) {
  constexpr long kMostStates = 64;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* atoms = nullptr;
  if (XGetWindowProperty(window.display, window.window, window.atom("_NET_WM_STATE"), 0,
                         kMostStates, False, XA_ATOM, &type, &format, &count, &left,
                         &atoms) != Success ||
      !atoms) {
    return {};
  }
  std::vector<Atom> states;
  if (format == 32) {
    // Xlib hands on atoms of 32 bits as longs.
    const std::span held(reinterpret_cast<const unsigned long*>(atoms), count);
    states.assign(held.begin(), held.end());
  }
  XFree(atoms);
  return states;
}

}  // namespace

std::optional<ManagedState> managedStateOf(SDL_Window& window) {
  const std::optional<XWindow> x = xWindowOf(window);
  if (!x) return std::nullopt;
  const std::vector<Atom> states = statesOf(*x);
  const auto holds = [&](const char* state) {
    return std::ranges::find(states, x->atom(state)) != states.end();
  };
  return ManagedState{
      .isMaximised = holds("_NET_WM_STATE_MAXIMIZED_VERT") && holds("_NET_WM_STATE_MAXIMIZED_HORZ"),
      .isFullscreen = holds("_NET_WM_STATE_FULLSCREEN"),
      .isMinimised = holds("_NET_WM_STATE_HIDDEN")};
}

// Before it is shown, a window's state is its own to set; the window manager reads it as it takes
// the window on. Hidden is the window manager's to say.
void askForFullScreen(SDL_Window& window) {
  const std::optional<XWindow> x = xWindowOf(window);
  if (!x) return;
  std::vector<Atom> states = statesOf(*x);
  std::erase(states, x->atom("_NET_WM_STATE_HIDDEN"));
  if (std::ranges::find(states, x->atom("_NET_WM_STATE_FULLSCREEN")) == states.end()) {
    states.push_back(x->atom("_NET_WM_STATE_FULLSCREEN"));
  }
  XChangeProperty(x->display, x->window, x->atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(states.data()),
                  static_cast<int>(states.size()));
  XFlush(x->display);
}

}  // namespace desktop
