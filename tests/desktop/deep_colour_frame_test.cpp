// The frame of a window on a deep-colour display that SDL cannot draw into: its colours as the
// window takes them, and what of it reaches the window.
#include "desktop/x11/deep_colour_frame.h"

#include <gmock/gmock.h>

#include "desktop/program/window.h"
#include "desktop/x11/lost_display.h"
#include "virtual_display.h"

// Last, as the macros of X's headers would break the names of the others.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace desktop {
namespace {

constexpr ChannelMasks kTenBitsRedFirst{.red = 0x3ff00000, .green = 0xffc00, .blue = 0x3ff};
constexpr ChannelMasks kTenBitsBlueFirst{.red = 0x3ff, .green = 0xffc00, .blue = 0x3ff00000};

// Each colour's eight bits come to its place in the window's pixel, widened without a tint or a
// loss of light: white is the whole of each mask.
TEST(Widening, PutsEachColourAtItsMaskWidenedEvenly) {
  const struct {
    const char* what;
    ChannelMasks masks;
    Uint32 pixel;
    Uint32 widened;
  } cases[] = {
      {"black", kTenBitsRedFirst, 0x000000, 0x00000000},
      {"white", kTenBitsRedFirst, 0xffffff, 0x3fffffff},
      {"half red, full green", kTenBitsRedFirst, 0x80ff00, 0x202ffc00},
      {"the darkest steps", kTenBitsRedFirst, 0x010203, 0x0040200c},
      {"red where blue is in the other order", kTenBitsBlueFirst, 0xff0000, 0x000003ff},
      {"blue where red is in the other order", kTenBitsBlueFirst, 0x000040, 0x10100000},
      {"a mask of eight bits, as it is",
       {.red = 0xff0000, .green = 0xff00, .blue = 0xff},
       0x123456,
       0x123456},
      {"the alpha byte of the frame left out", kTenBitsRedFirst, 0xff000000, 0x00000000},
  };
  for (const auto& [what, masks, pixel, widened] : cases) {
    const std::optional<Widening> widening = Widening::of(masks);
    ASSERT_TRUE(widening) << what;
    EXPECT_EQ((*widening)(pixel), widened) << what << std::hex << ": " << (*widening)(pixel);
  }
}

// Fewer bits than the frame's would need the frame's narrowed, which SDL does itself.
TEST(Widening, IsOnlyForMasksOfEightBitsOrMoreEachInARunOfItsOwn) {
  const struct {
    const char* what;
    ChannelMasks masks;
  } cases[] = {
      {"sixteen bits a pixel", {.red = 0xf800, .green = 0x7e0, .blue = 0x1f}},
      {"a mask in two parts", {.red = 0x3f0f0000, .green = 0xffc00, .blue = 0x3ff}},
      {"masks that share bits", {.red = 0x3ff00000, .green = 0x3ff00000, .blue = 0x3ff}},
      {"no mask", {.red = 0x3ff00000, .green = 0xffc00, .blue = 0}},
  };
  for (const auto& [what, masks] : cases) EXPECT_FALSE(Widening::of(masks)) << what;
}

// The pixel values of the window, as the X server holds them.
class WindowPixels {
 public:
  explicit WindowPixels(SDL_Window& window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    SDL_GetWindowWMInfo(&window, &system);
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(&window, &width, &height);
    // On the connection that the frame was put through, so that it comes after.
    image_ =
        XGetImage(system.info.x11.display, system.info.x11.window, 0, 0,
                  static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
  }
  WindowPixels(const WindowPixels&) = delete;
  WindowPixels& operator=(const WindowPixels&) = delete;
  ~WindowPixels() {
    if (image_) XDestroyImage(image_);
  }

  bool isRead() const { return image_; }
  unsigned long at(int x, int y) const { return XGetPixel(image_, x, y); }

 private:
  XImage* image_ = nullptr;
};

// On a screen of 30 bits a pixel with no visual of eight bits a colour, only the pieces of the
// frame that are shown change the window, in its own format, and the frame follows the window's
// size.
TEST(DeepColourFrame, PutsThePiecesShownOnTheWindowInItsOwnFormat) {
  std::optional<VirtualDisplay> screen;
  try {
    screen.emplace(30, std::vector<std::string>{"-extension", "Composite"});
  } catch (const std::runtime_error& error) {
    GTEST_SKIP() << "Xvfb does not make a screen of 30 bits a pixel here: " << error.what();
  }
  unsetenv("WAYLAND_DISPLAY");
  const desktop::Display display;
  const Owned<SDL_Window, SDL_DestroyWindow> window(
      SDL_CreateWindow("Frame", 0, 0, 64, 48, SDL_WINDOW_RESIZABLE));
  ASSERT_TRUE(window) << SDL_GetError();
  const std::unique_ptr<DeepColourFrame> frame = DeepColourFrame::of(*window);
  ASSERT_TRUE(frame);

  SDL_Surface* surface = frame->surface();
  ASSERT_TRUE(surface);
  EXPECT_EQ((PixelSize{surface->w, surface->h}), (PixelSize{64, 48}));
  EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGB888);
  SDL_FillRect(surface, nullptr, 0x80ff00);
  const SDL_Rect whole{0, 0, 64, 48};
  frame->show({&whole, 1});
  SDL_FillRect(surface, nullptr, 0x010203);
  // The second reaches past the window, as damage may.
  const SDL_Rect pieces[] = {{8, 8, 16, 16}, {56, 40, 20, 20}};
  frame->show(pieces);
  {
    const WindowPixels shown(*window);
    ASSERT_TRUE(shown.isRead());
    EXPECT_EQ(shown.at(10, 10), 0x0040200cu);
    EXPECT_EQ(shown.at(63, 47), 0x0040200cu);
    EXPECT_EQ(shown.at(40, 30), 0x202ffc00u) << "a piece not shown has changed";
  }

  SDL_SetWindowSize(window.get(), 80, 60);
  surface = frame->surface();
  ASSERT_TRUE(surface);
  EXPECT_EQ((PixelSize{surface->w, surface->h}), (PixelSize{80, 60}));
  SDL_FillRect(surface, nullptr, 0xffffff);
  const SDL_Rect larger{0, 0, 80, 60};
  frame->show({&larger, 1});
  const WindowPixels shown(*window);
  ASSERT_TRUE(shown.isRead());
  EXPECT_EQ(shown.at(79, 59), 0x3fffffffu);
}

// Another program may destroy any window, as a window manager does that kills a client's. The frame
// put on a window that is gone then ends the game as a display that has gone does, keeping the
// window's place, rather than as the X server's errors end a program.
TEST(DeepColourFrame, EndsTheGameAsALostDisplayDoesWhereItsWindowIsGone) {
  GTEST_FLAG_SET(death_test_style, "fast");
  const auto destroyedUnderTheFrame = [] {
    std::optional<VirtualDisplay> screen;
    try {
      screen.emplace(30, std::vector<std::string>{"-extension", "Composite"});
    } catch (const std::runtime_error&) {
      std::fputs("no screen of 30 bits a pixel here", stderr);
      _exit(EXIT_SUCCESS);
    }
    unsetenv("WAYLAND_DISPLAY");
    const desktop::Display display;
    SDL_Window* window = SDL_CreateWindow("Frame", 0, 0, 64, 48, 0);
    const std::unique_ptr<DeepColourFrame> frame = window ? DeepColourFrame::of(*window) : nullptr;
    if (!frame) _exit(EXIT_FAILURE);
    whenTheDisplayIsLost([] { std::fputs("the place kept", stderr); });
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    SDL_GetWindowWMInfo(window, &system);
    ::Display* other = XOpenDisplay(nullptr);
    XDestroyWindow(other, system.info.x11.window);
    XSync(other, False);
    const SDL_Rect whole{0, 0, 64, 48};
    for (int frames = 0; frames < 100; ++frames) {
      SDL_FillRect(frame->surface(), nullptr, 0xffffff);
      frame->show({&whole, 1});
      SDL_PumpEvents();
      SDL_Delay(10);
    }
    _exit(EXIT_FAILURE);
  };
  EXPECT_EXIT(destroyedUnderTheFrame(), testing::ExitedWithCode(0),
              "no screen of 30 bits|Brackmoor: the game's window has gone(.|\n)*the place kept");
}

}  // namespace
}  // namespace desktop
