// The visuals of the X screen that suit SDL, and the colour map of a window that SDL opened in a
// DirectColor one.
#include "desktop/x11/drawable_visual.h"

#include <SDL_syswm.h>

#include <array>
#include <bit>
#include <vector>

// Last, as its macros would break the names of the others.
#include <X11/Xutil.h>

namespace desktop {
namespace {

// A colour map may be one that cannot be written, which is left as it is.
int ignoreError(::Display*, XErrorEvent*) { return 0; }

}  // namespace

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

void evenTheColourSteps(SDL_Window& window) {
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) return;
  ::Display* display = system.info.x11.display;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, system.info.x11.window, &attributes) ||
      attributes.visual->c_class != DirectColor || attributes.colormap == None) {
    return;
  }
  // Each colour has cells of its own, one for each value of its bits in a pixel.
  std::vector<XColor> cells;
  const Visual& visual = *attributes.visual;
  for (const auto& [mask, which] :
       {std::pair{visual.red_mask, DoRed}, std::pair{visual.green_mask, DoGreen},
        std::pair{visual.blue_mask, DoBlue}}) {
    const int lowest = std::countr_zero(mask);
    const unsigned long most = mask >> lowest;
    if (most == 0 || (most & (most + 1)) != 0) return;
    for (unsigned long value = 0; value <= most; ++value) {
      const auto level = static_cast<unsigned short>(value * 0xffff / most);
      cells.push_back({.pixel = value << lowest,
                       .red = level,
                       .green = level,
                       .blue = level,
                       .flags = static_cast<char>(which)});
    }
  }
  XSync(display, False);
  const XErrorHandler others = XSetErrorHandler(ignoreError);
  XStoreColors(display, attributes.colormap, cells.data(), static_cast<int>(cells.size()));
  XSync(display, False);
  XSetErrorHandler(others);
}

}  // namespace desktop
