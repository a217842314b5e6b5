// The message window's colours, asked of the X screen as pixel values that it can show.
#include "desktop/x11/message_colours.h"

#include <cstdint>

// Last, as its macros would break the names of the others.
#include <X11/Xlib.h>

namespace desktop {
namespace {

// SDL's own, in the order of its colour scheme: the background, the text, the button's border, its
// background, and the label of a button under the pointer.
constexpr SDL_MessageBoxColor kColours[SDL_MESSAGEBOX_COLOR_MAX] = {
    {56, 54, 53}, {209, 207, 205}, {140, 135, 130}, {105, 102, 99}, {205, 202, 53}};

// The largest pixel that SDL can be given as a colour.
constexpr unsigned long kLargestPixel = 0xffffff;

::Display* connection(void* display) { return static_cast<::Display*>(display); }

}  // namespace

MessageColours::MessageColours() {
  ::Display* const display = XOpenDisplay(nullptr);
  if (!display) return;
  display_ = display;
  const int screen = DefaultScreen(display);
  const Colormap map = DefaultColormap(display, screen);
  for (int i = 0; i < SDL_MESSAGEBOX_COLOR_MAX; ++i) {
    const SDL_MessageBoxColor& wanted = kColours[i];
    XColor colour{.red = static_cast<unsigned short>(wanted.r * 257),
                  .green = static_cast<unsigned short>(wanted.g * 257),
                  .blue = static_cast<unsigned short>(wanted.b * 257)};
    unsigned long pixel = 0;
    if (XAllocColor(display, map, &colour)) {
      pixel = colour.pixel;
    } else {
      // A colour map that is full has black and white at least: the lighter colours go white.
      const bool isLight = wanted.r + wanted.g + wanted.b > 3 * 128;
      pixel = isLight ? WhitePixel(display, screen) : BlackPixel(display, screen);
    }
    // On a screen of more bits a colour than SDL can name, SDL's own colours are kept.
    if (pixel > kLargestPixel) return;
    scheme_.colors[i] = {static_cast<std::uint8_t>(pixel >> 16),
                         static_cast<std::uint8_t>(pixel >> 8), static_cast<std::uint8_t>(pixel)};
  }
  isOwn_ = true;
}

// The colours allocated go with the connection.
MessageColours::~MessageColours() {
  if (display_) XCloseDisplay(connection(display_));
}

}  // namespace desktop
