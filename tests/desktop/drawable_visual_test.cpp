// The colours that the game's window shows on displays of fewer bits a pixel than its frame has.
#include "desktop/x11/drawable_visual.h"

#include <gmock/gmock.h>

#include "desktop/program/window.h"
#include "rig/rig.h"
#include "virtual_display.h"

// Last, as the macros of X's headers would break the names of the others.
#include <X11/Xutil.h>

namespace desktop {
namespace {

class StandIn : public engine::Application {
 public:
  const char* viewName() const override { return "Colours"; }
  engine::SurfaceBits surfaceBits() const override { return {8, 8, 8, 0, 0, 0}; }
  void launch() override {}
  void enterBackground() override {}
  void enterForeground() override {}
};

// The colour that each pixel of the screen's one window shows, each channel of eight bits, as
// 0xRRGGBB: its pixel value read through the window's colour map.
std::vector<Uint32> shownColours(int width, int height) {
  ::Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* windows = nullptr;
  unsigned count = 0;
  std::vector<Uint32> shown;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
  XWindowAttributes attributes{};
  if (count == 1 && XGetWindowAttributes(display, windows[0], &attributes)) {
    XImage* image = XGetImage(display, windows[0], 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::vector<XColor> colours;
    for (int y = 0; image && y < height; ++y) {
      for (int x = 0; x < width; ++x) colours.push_back({.pixel = XGetPixel(image, x, y)});
    }
    if (image) XDestroyImage(image);
    XQueryColors(display, attributes.colormap, colours.data(), static_cast<int>(colours.size()));
    for (const XColor& colour : colours) {
      shown.push_back(Uint32{colour.red} >> 8 << 16 | Uint32{colour.green} >> 8 << 8 |
                      Uint32{colour.blue} >> 8);
    }
  }
  if (windows) XFree(windows);
  XCloseDisplay(display);
  return shown;
}

// On a display of 15 or 16 bits a pixel, each colour of the frame shows as near as those bits
// allow: eight bits cut to five err by at most 7 of 255, and no step of the colour map adds more.
TEST(ShownColours, ErrByNoMoreThanTheDisplaysDepth) {
  constexpr int kWidth = 256;
  constexpr int kHeight = 3;
  const struct {
    int depth;
    int mostError;
  } cases[] = {{15, 7}, {16, 7}, {24, 0}};
  for (const auto& [depth, mostError] : cases) {
    SCOPED_TRACE(std::to_string(depth) + " bits a pixel");
    VirtualDisplay screen(depth, {"-extension", "Composite"});
    // On the X server made for it, and painted without a GPU, whatever other tests have asked.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_RENDER_DRIVER", "software", true);
    const desktop::Display display;
    const StandIn application;
    Window window(application, rig::resourceFolder() / "Window_Icon.png",
                  {.width = kWidth, .height = WindowPlace::kSmallest});
    const std::unique_ptr<Canvas> canvas = window.canvas();
    ASSERT_EQ(canvas->size(), (PixelSize{kWidth, WindowPlace::kSmallest}));
    // A row of each colour, from dark to full.
    Bitmap ramps({kWidth, kHeight});
    for (int x = 0; x < kWidth; ++x) {
      const auto value = static_cast<Uint32>(x);
      ramps.pixels()[x] = 0xff000000 | value << 16;
      ramps.pixels()[kWidth + x] = 0xff000000 | value << 8;
      ramps.pixels()[2 * kWidth + x] = 0xff000000 | value;
    }
    Region all;
    all.add({0, 0, kWidth, kHeight});
    canvas->begin(all);
    canvas->beginLively(all);
    canvas->draw({.quad = {{kWidth, 0}, {0, kHeight}, {}}, .clip = {0, 0, kWidth, kHeight}}, ramps);
    canvas->finish();
    const std::vector<Uint32> shown = shownColours(kWidth, kHeight);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kWidth * kHeight));
    const char* names[] = {"red", "green", "blue"};
    for (int row = 0; row < kHeight; ++row) {
      const int shift = 16 - 8 * row;
      int worst = 0;
      int worstAt = 0;
      for (int x = 0; x < kWidth; ++x) {
        const int error = std::abs(static_cast<int>(shown[row * kWidth + x] >> shift & 255) - x);
        if (error > worst) std::tie(worst, worstAt) = std::pair{error, x};
      }
      EXPECT_LE(worst, mostError) << names[row] << " " << worstAt << " shows as "
                                  << (shown[row * kWidth + worstAt] >> shift & 255);
    }
  }
}

}  // namespace
}  // namespace desktop
