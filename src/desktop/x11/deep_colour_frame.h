// A frame for an X window that SDL cannot draw into: one of a deep-colour display (ten bits a
// colour) that offers no visual of eight bits a colour to open it in instead. The game paints in
// memory of eight bits a colour, as it does everywhere, and each piece that changed is widened to
// the window's format and put on the window through Xlib.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "desktop/paint/frame_sink.h"

namespace desktop {

// Where each colour lies in a pixel of the window.
struct ChannelMasks {
  Uint32 red = 0;
  Uint32 green = 0;
  Uint32 blue = 0;
};

// From a pixel of the frame, 0xRRGGBB in its lower three bytes, to one of the window's format.
// Each colour is widened by repeating its highest bits below it, so that full stays full and the
// steps between stay even: eight bits v become ten as v << 2 | v >> 6.
class Widening {
 public:
  // Nothing unless each mask is a run of eight to sixteen bits, and no two share a bit.
  static std::optional<Widening> of(ChannelMasks masks);

  Uint32 operator()(Uint32 pixel) const {
    return red_[pixel >> 16 & 255] | green_[pixel >> 8 & 255] | blue_[pixel & 255];
  }

 private:
  using Table = std::array<Uint32, 256>;

  Widening() = default;

  Table red_{};
  Table green_{};
  Table blue_{};
};

// What the frame is painted on is of the window's size in pixels and in SDL_PIXELFORMAT_RGB888,
// made anew when that size changes; null while the window has no pixels. The pieces shown are
// widened and put on the window.
class DeepColourFrame : public FrameSink {
 public:
  // Nothing where the window is no X window, or not of a TrueColor or DirectColor visual of 32 bits
  // a pixel whose masks a widening reaches.
  static std::unique_ptr<DeepColourFrame> of(SDL_Window& window);
};

}  // namespace desktop
