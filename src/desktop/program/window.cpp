// The window: the display opened, the window placed as it was left, and its canvas picked for the
// screen.
#include "desktop/program/window.h"

#include <SDL_image.h>
#include <fcntl.h>

#include <cerrno>
#include <iostream>
#include <mutex>
#include <new>
#include <vector>

#include "desktop/paint/gpu_canvas.h"
#include "desktop/paint/out_of_memory.h"
#include "desktop/paint/painter.h"
#include "desktop/paint/software_canvas.h"
#include "desktop/system/file_bytes.h"
#include "desktop/system/handle.h"
#include "desktop/system/system_refusals.h"
#include "desktop/x11/deep_colour_frame.h"
#include "desktop/x11/drawable_visual.h"
#include "desktop/x11/lost_display.h"
#include "desktop/x11/managed_state.h"
#include "engine/fault.h"

namespace desktop {
namespace {

constexpr float kSquarest = 4.f / 3;
constexpr std::size_t kLargestIcon = 4 << 20;
constexpr float kWidest = 20.f / 9;
constexpr const char* kNoColours =
    "The display shows colours in a way that the game cannot draw in. Set the display to 24-bit "
    "colour, and start the game again.";

// Without a display SDL falls back on a driver that shows nothing. That is fine only if asked for.
bool runsUnseen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
         !(asked && driver == asked);
}

// SDL reaches an X server through two connections of its own, and tells only that it found no
// display where it had too few open files left for them. The system's error number where fewer than
// that many files could be opened now, else 0.
int whyTooFewFiles() {
  constexpr int kFilesForADisplay = 4;
  std::vector<Handle> opened;
  while (opened.size() < kFilesForADisplay) {
    opened.emplace_back(open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (!opened.back()) return errno == EMFILE || errno == ENFILE ? errno : 0;
  }
  return 0;
}

// Without one of these devices OpenGL is only imitated, which takes longer to start, far more
// memory and more time for a frame than painting in software does.
bool hasGpu() {
  std::error_code error;
  for (const auto& device : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (device.path().filename().string().starts_with("renderD")) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", error) ||
         std::filesystem::exists("/dev/dxg", error);
}

// Whether to paint through a renderer on the GPU. SDL_RENDER_DRIVER in the environment overrules
// the guess.
bool choosesGpu() {
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11") && !hasGpu()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver && driver == std::string_view("software")) {
    // Or SDL would show even a software frame through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return false;
  }
  return true;
}

void request(const engine::SurfaceBits& bits) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

// Whether SDL's events may be asked for, which they may not once SDL has begun to quit.
std::mutex openDisplayLock;
bool isDisplayOpen = false;

// A window kept from a larger screen would open partly off this one, out of reach.
WindowPlace fittedToTheScreen(WindowPlace place) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return place;
  place.width = std::min(place.width, usable.w);
  place.height = std::min(place.height, usable.h);
  place.lastWidth = std::min(place.lastWidth, usable.w);
  place.lastHeight = std::min(place.lastHeight, usable.h);
  return place;
}

}  // namespace

Display::Display() {
  // Asking Wayland where there is none prints a line of its own.
  if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || runsUnseen()) {
    if (const int error = whyTooFewFiles()) {
      throw engine::Fault("The game cannot open a window: " + systemReason(error) +
                          ". Start it again once it may have more files open.");
    }
    throw engine::Fault("There is no display to open a window on.");
  }
  const std::lock_guard lock(openDisplayLock);
  isDisplayOpen = true;
}

Display::~Display() {
  {
    const std::lock_guard lock(openDisplayLock);
    isDisplayOpen = false;
  }
  SDL_Quit();
}

bool askToQuit() {
  const std::lock_guard lock(openDisplayLock);
  SDL_Event quit{.type = SDL_QUIT};
  return isDisplayOpen && SDL_PushEvent(&quit) > 0;
}

Window::Window(const engine::Application& application, const std::filesystem::path& icon,
               const WindowPlace& place)
    : place_(fittedToTheScreen(place)) {
  const bool usesGpu = choosesGpu();
  request(application.surfaceBits());
  const auto open = [&] {
    renderer_.reset();
    window_.reset(SDL_CreateWindow(application.viewName(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, place_.width, place_.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                       (place_.isMaximised ? SDL_WINDOW_MAXIMIZED : 0) |
                                       (place_.isFullscreen ? SDL_WINDOW_HIDDEN : 0)));
    if (window_) whenTheWindowIsGone(*window_);
    if (window_ && usesGpu) {
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
      if (renderer_) SDL_RenderSetVSync(renderer_.get(), true);
    }
    // Without a renderer on the GPU the window's own surface does best.
    return window_ && (renderer_ || SDL_GetWindowSurface(window_.get()));
  };
  if (!open()) {
    const std::string reason = SDL_GetError();
    const bool isShortOfMemory = ranOutOfMemory();
    const bool isOfColours = window_ && reason.find("pixel format") != std::string::npos;
    const std::optional<std::string> visual = window_ ? drawableVisual(*window_) : std::nullopt;
    // Where the screen has no visual that SDL draws in, the frame is widened to the window's own
    // format as it is shown.
    if (isOfColours && !visual) sink_ = DeepColourFrame::of(*window_);
    if (!sink_) {
      // The window is opened again, in a visual of the screen that can be drawn into. The window
      // that goes tells that it is hidden, which would send the game to the background.
      renderer_.reset();
      window_.reset();
      SDL_FlushEvent(SDL_WINDOWEVENT);
      if (!visual || !SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, visual->c_str()) || !open()) {
        if (isOfColours) throw engine::Fault(kNoColours);
        // The game tells a want of memory in words of its own, wherever it comes.
        if (isShortOfMemory || ranOutOfMemory()) throw std::bad_alloc();
        throw engine::Fault("Cannot open a window: " + reason);
      }
    }
  }
  if (!renderer_ && !sink_) sink_ = windowSurfaceOf(*window_);
  evenTheColourSteps(*window_);
  SDL_SetWindowMinimumSize(window_.get(), WindowPlace::kSmallest, WindowPlace::kSmallest);
  // Without its icon the window is still of use, so it is only told, as the host tells pictures.
  try {
    if (const Surface pixels = readIcon(icon)) {
      SDL_SetWindowIcon(window_.get(), pixels.get());
    } else {
      std::clog << "resources: damaged picture " << icon.filename().string() << '\n';
    }
  } catch (const engine::Shortage& shortage) {
    std::clog << "resources: cannot read " << icon.filename().string() << ": " << shortage.reason()
              << '\n';
  }
  if (place_.isFullscreen) {
    askForFullScreen(*window_);
    SDL_ShowWindow(window_.get());
  }
  // The window manager most often tells the frame as it puts the window on screen, and the game is
  // then laid out for the fitted window.
  unfitted_ = {place_.width, place_.height};
  SDL_PumpEvents();
  fitWithItsFrame();
}

std::unique_ptr<Canvas> Window::canvas() {
  if (renderer_) return std::make_unique<GpuCanvas>(*renderer_);
  return std::make_unique<SoftwareCanvas>(*sink_);
}

engine::Size Window::frameSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Size Window::layoutSize() const {
  engine::Size size = frameSize();
  if (place_.isMaximised || place_.isFullscreen) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const float density = size.width / static_cast<float>(width);
    size = {density * static_cast<float>(place_.lastWidth),
            density * static_cast<float>(place_.lastHeight)};
  }
  // The layout stretches to any screen from the squarest tablet's to the widest phone's. Beyond
  // those the picture keeps the nearest of them, between bands.
  const float ratio = std::clamp(size.width / size.height, kSquarest, kWidest);
  return {std::min(size.width, size.height * ratio), std::min(size.height, size.width / ratio)};
}

// The window manager keeps a window maximised or full screen through a minimise, and tells its
// state as it is now, so the state holds in whatever order its events reach the game. SDL, where
// the window manager cannot be asked, forgets that a window is maximised once it is minimised,
// though the window manager restores it as it was: a window restored from being minimised while
// maximised is then taken for maximised still, for as long as it keeps the size it had so, or
// until SDL tells it again.
void Window::noteResized() {
  const Uint32 flags = SDL_GetWindowFlags(window_.get());
  PixelSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  if (const std::optional<ManagedState> managed = managedStateOf(*window_)) {
    // A window manager may tell a full-screen window as not maximised, and maximise it again as it
    // leaves full screen.
    if (!managed->isFullscreen) place_.isMaximised = managed->isMaximised;
    place_.isFullscreen = managed->isFullscreen;
    if (managed->isMinimised || flags & SDL_WINDOW_MINIMIZED) return;
  } else {
    if (flags & SDL_WINDOW_MINIMIZED) return;
    mayBeMaximised_ = mayBeMaximised_ && !(flags & SDL_WINDOW_MAXIMIZED) &&
                      size == PixelSize{place_.lastWidth, place_.lastHeight};
    place_.isMaximised = mayBeMaximised_ || flags & SDL_WINDOW_MAXIMIZED;
    place_.isFullscreen = flags & SDL_WINDOW_FULLSCREEN;
  }
  place_.lastWidth = size.width;
  place_.lastHeight = size.height;
  if (!place_.isMaximised && !place_.isFullscreen) {
    place_.width = place_.lastWidth;
    place_.height = place_.lastHeight;
  }
}

void Window::noteMinimised() { mayBeMaximised_ = place_.isMaximised; }

void Window::fitWithItsFrame() {
  // A maximised or full-screen window has a frame of another shape, or none, and is of the window
  // manager's size.
  if (!unfitted_ || place_.isMaximised || place_.isFullscreen ||
      SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED) {
    return;
  }
  SDL_Rect window{};
  SDL_GetWindowPosition(window_.get(), &window.x, &window.y);
  SDL_GetWindowSize(window_.get(), &window.w, &window.h);
  FrameSides frame;
  SDL_Rect usable{};
  // Another size is the player's own. A driver that cannot tell the frame has none to fit.
  if (PixelSize{window.w, window.h} != *unfitted_ ||
      SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom,
                               &frame.right) != 0 ||
      SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &usable) != 0) {
    unfitted_.reset();
    return;
  }
  // Not framed yet, or never where no window manager runs.
  if (frame == FrameSides{}) return;
  unfitted_.reset();
  const SDL_Rect fitted = fittedWithItsFrame(window, usable, frame);
  if (fitted.w != window.w || fitted.h != window.h) {
    SDL_SetWindowSize(window_.get(), fitted.w, fitted.h);
  }
  if (fitted.x != window.x || fitted.y != window.y) {
    SDL_SetWindowPosition(window_.get(), fitted.x, fitted.y);
  }
  noteResized();
}

WindowPlace Window::place() const { return place_; }

std::optional<engine::Vec2> Window::toDesignSpace(int x, int y) const {
  const engine::Vec2 point = inDesignSpace(x, y);
  if (!engine::Box::of(engine::kDesignSize).contains(point)) return std::nullopt;
  return point;
}

engine::Vec2 Window::toNearestInDesignSpace(int x, int y) const {
  const engine::Vec2 point = inDesignSpace(x, y);
  return {std::clamp(point.x, 0.f, engine::kDesignSize.width),
          std::clamp(point.y, 0.f, engine::kDesignSize.height)};
}

// Mouse positions are in the window's points, which may be fewer than its pixels.
engine::Vec2 Window::inDesignSpace(int x, int y) const {
  PixelSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return desktop::inDesignSpace({x, y}, size, ratio_);
}

engine::Vec2 inDesignSpace(SDL_Point point, PixelSize window, float ratio) {
  const SDL_Rect picture = pictureWithin(window, ratio);
  return {engine::kDesignSize.width * static_cast<float>(point.x - picture.x) /
              static_cast<float>(picture.w),
          engine::kDesignSize.height *
              (1 - static_cast<float>(point.y - picture.y) / static_cast<float>(picture.h))};
}

Surface readIcon(const std::filesystem::path& file) {
  const FileBytes read = readFile(file, kLargestIcon);
  if (read.state != engine::FileState::Whole) return Surface{};
  SDL_RWops* bytes = SDL_RWFromConstMem(read.bytes.data(), std::ssize(read.bytes));
  if (!bytes) throw memoryShortage(file);
  SDL_ClearError();
  Surface icon(IMG_Load_RW(bytes, 1));
  if (!icon && ranOutOfMemory()) throw memoryShortage(file);
  return icon;
}

SDL_Rect fittedWithItsFrame(SDL_Rect window, SDL_Rect usable, FrameSides frame) {
  const auto fit = [](int start, int length, int from, int room, int before, int after) {
    length = std::max(WindowPlace::kSmallest, std::min(length, room - before - after));
    // Where there is no room for the whole frame, its top and left stay on the screen.
    start = std::max(from + before, std::min(start, from + room - after - length));
    return std::pair{start, length};
  };
  const auto [x, w] = fit(window.x, window.w, usable.x, usable.w, frame.left, frame.right);
  const auto [y, h] = fit(window.y, window.h, usable.y, usable.h, frame.top, frame.bottom);
  return {x, y, w, h};
}

}  // namespace desktop
