// The deep-colour frame on Xlib: its widening tables, the image that it puts on the window, and
// the game's own handler of what the X server refuses of it.
#include "desktop/x11/deep_colour_frame.h"

#include <SDL_syswm.h>

#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "desktop/paint/bitmap.h"
#include "desktop/x11/lost_display.h"
#include "engine/fault.h"

// Last, as their macros would break the names of the others.
#include <X11/Xproto.h>
#include <X11/Xutil.h>

namespace desktop {
namespace {

constexpr int kBitsAColour = 8;
constexpr int kMostBitsAColour = 16;

// The colour's eight bits, for each value, in a mask of more.
std::optional<std::array<Uint32, 256>> widenedInto(Uint32 mask) {
  const int bits = std::popcount(mask);
  if (bits < kBitsAColour || bits > kMostBitsAColour) return std::nullopt;
  const int lowest = std::countr_zero(mask);
  if (mask >> lowest != (Uint32{1} << bits) - 1) return std::nullopt;
  std::array<Uint32, 256> table{};
  for (Uint32 value = 0; value < table.size(); ++value) {
    const Uint32 widened = value << (bits - kBitsAColour) | value >> (2 * kBitsAColour - bits);
    table[value] = widened << lowest;
  }
  return table;
}

// The bits that a pixel of that depth takes on the server, or 0 where it has no such format.
int bitsAPixel(::Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bits = 0;
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  }
  if (formats) XFree(formats);
  return bits;
}

constexpr const char* kRefused =
    "The display will not show the game's picture (the X server answers: ";
constexpr const char* kRemedy = "). Set the display to 24-bit colour, and start the game again.";

// An error of the X server that the frame's requests met. Xlib reports it later than the request,
// to a handler from within whatever call read it, where nothing may be thrown: it is kept until
// the frame next shows.
struct Refusal {
  int code = Success;
  std::string said;
};

// The one frame whose errors the handler takes, and the handler it stands in front of.
::Display* watchedDisplay = nullptr;
::Window watchedWindow = 0;
Refusal refusal;
XErrorHandler othersHandler = nullptr;

// Those of SDL's own requests are SDL's, but for a window that is gone: whatever request finds it
// gone, a window destroyed under the game is as good as a display gone, as nothing shows again.
int takeError(::Display* display, XErrorEvent* error) {
  const bool isOfTheDisplay = display == watchedDisplay;
  const bool isGone = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                      error->resourceid == watchedWindow;
  if (isOfTheDisplay && isGone) {
    endWithTheDisplay("the game's window has gone from the display, and the game ends with it");
  }
  const bool isTheFrames = isOfTheDisplay && error->request_code == X_PutImage;
  if (!isTheFrames) return othersHandler ? othersHandler(display, error) : 0;
  if (refusal.code == Success) {
    char said[160] = "";
    XGetErrorText(display, error->error_code, said, sizeof said);
    refusal = {.code = error->error_code, .said = said};
  }
  return 0;
}

// As it is, and not as a want of memory.
void tellRefusal() {
  if (refusal.code == Success) return;
  throw engine::Fault(kRefused + std::exchange(refusal, {}).said + kRemedy);
}

void destroy(XImage* image) {
  // Its pixels are the frame's own.
  image->data = nullptr;
  XDestroyImage(image);
}

class XFrame final : public DeepColourFrame {
 public:
  XFrame(SDL_Window& window, ::Display* display, ::Window target,
         const XWindowAttributes& attributes, const Widening& widening)
      : window_(window),
        display_(display),
        target_(target),
        visual_(attributes.visual),
        depth_(attributes.depth),
        gc_(XCreateGC(display, target, 0, nullptr)),
        widening_(widening) {
    watchedDisplay = display;
    watchedWindow = target;
    refusal = {};
    othersHandler = XSetErrorHandler(takeError);
  }
  XFrame(const XFrame&) = delete;
  XFrame& operator=(const XFrame&) = delete;
  ~XFrame() override {
    image_.reset();
    XFreeGC(display_, gc_);
    XSync(display_, False);
    XSetErrorHandler(othersHandler);
    watchedDisplay = nullptr;
  }

  SDL_Surface* surface() override {
    PixelSize size;
    SDL_GetWindowSizeInPixels(&window_, &size.width, &size.height);
    if (size.area() == 0) return nullptr;
    if (!frame_ || PixelSize{frame_->w, frame_->h} != size) makeOfSize(size);
    return frame_.get();
  }

  void show(std::span<const SDL_Rect> pieces) override {
    tellRefusal();
    if (!frame_) return;
    const SDL_Rect whole{0, 0, frame_->w, frame_->h};
    for (const SDL_Rect& piece : pieces) {
      SDL_Rect rect{};
      if (!SDL_IntersectRect(&piece, &whole, &rect)) continue;
      widen(rect);
      XPutImage(display_, target_, gc_, image_.get(), rect.x, rect.y, rect.x, rect.y,
                static_cast<unsigned>(rect.w), static_cast<unsigned>(rect.h));
    }
    XFlush(display_);
  }

 private:
  void makeOfSize(PixelSize size) {
    image_.reset();
    frame_.reset();
    pixels_.assign(static_cast<std::size_t>(size.area()), 0);
    frame_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
    image_.reset(XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
                              reinterpret_cast<char*>(pixels_.data()),
                              static_cast<unsigned>(size.width), static_cast<unsigned>(size.height),
                              32, size.width * Bitmap::kBytesAPixel));
    if (!frame_) throw std::bad_alloc();
    // With its pixels given, Xlib refuses an image only for a format that the visual cannot take.
    if (!image_) {
      throw engine::Fault("The display will not show the game's picture: no image of " +
                          std::to_string(depth_) + " bits a pixel can be made for its window" +
                          ". Set the display to 24-bit colour, and start the game again.");
    }
    // Pixels are written as this processor orders their bytes; Xlib turns them round where the
    // server orders them otherwise.
    image_->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  }

  void widen(const SDL_Rect& rect) {
    const int pitch = frame_->pitch / Bitmap::kBytesAPixel;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
      const Uint32* from =
          static_cast<const Uint32*>(frame_->pixels) + static_cast<long>(y) * pitch;
      Uint32* to = pixels_.data() + static_cast<long>(y) * frame_->w;
      for (int x = rect.x; x < rect.x + rect.w; ++x) to[x] = widening_(from[x]);
    }
  }

  SDL_Window& window_;
  ::Display* display_;
  ::Window target_;
  Visual* visual_;
  int depth_;
  GC gc_;
  Widening widening_;
  Surface frame_;
  std::vector<Uint32> pixels_;  // The window's, as last shown.
  Owned<XImage, destroy> image_;
};

}  // namespace

std::optional<Widening> Widening::of(ChannelMasks masks) {
  if ((masks.red & masks.green) || (masks.green & masks.blue) || (masks.blue & masks.red)) {
    return std::nullopt;
  }
  const auto red = widenedInto(masks.red);
  const auto green = widenedInto(masks.green);
  const auto blue = widenedInto(masks.blue);
  if (!red || !green || !blue) return std::nullopt;
  Widening widening;
  widening.red_ = *red;
  widening.green_ = *green;
  widening.blue_ = *blue;
  return widening;
}

std::unique_ptr<DeepColourFrame> DeepColourFrame::of(SDL_Window& window) {
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) return nullptr;
  ::Display* display = system.info.x11.display;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, system.info.x11.window, &attributes)) return nullptr;
  const Visual& visual = *attributes.visual;
  // SDL gives a window of a DirectColor visual a colour map of even steps, through which its
  // pixels show as those of a TrueColor one do.
  const bool isOfFixedColours = visual.c_class == TrueColor || visual.c_class == DirectColor;
  if (!isOfFixedColours || bitsAPixel(display, attributes.depth) != 32) return nullptr;
  const auto widening = Widening::of({.red = static_cast<Uint32>(visual.red_mask),
                                      .green = static_cast<Uint32>(visual.green_mask),
                                      .blue = static_cast<Uint32>(visual.blue_mask)});
  if (!widening) return nullptr;
  return std::make_unique<XFrame>(window, display, system.info.x11.window, attributes, *widening);
}

}  // namespace desktop
