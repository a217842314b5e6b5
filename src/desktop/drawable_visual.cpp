#include "desktop/drawable_visual.h"

#include <SDL_syswm.h>

#include <array>

// Last, as its macros would break the names of the others.
#include <X11/Xutil.h>

namespace desktop {

std::optional<std::string> drawableVisual(SDL_Window& window) {
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) return {};
  ::Display* display = system.info.x11.display;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, system.info.x11.window, &attributes)) return {};
  // 24 bits before 32, whose fourth byte a compositor may take for how clear the window is.
  for (const int depth : std::array{24, 32}) {
    XVisualInfo wanted{.screen = XScreenNumberOfScreen(attributes.screen),
                       .depth = depth,
                       .c_class = TrueColor,
                       .red_mask = 0xff0000,
                       .green_mask = 0xff00,
                       .blue_mask = 0xff};
    int count = 0;
    XVisualInfo* found =
        XGetVisualInfo(display,
                       VisualScreenMask | VisualDepthMask | VisualClassMask | VisualRedMaskMask |
                           VisualGreenMaskMask | VisualBlueMaskMask,
                       &wanted, &count);
    if (!found) continue;
    const VisualID id = found[0].visualid;
    XFree(found);
    return std::to_string(id);
  }
  return {};
}

}  // namespace desktop
