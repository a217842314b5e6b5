// The frame sinks that SDL itself gives: a window's surface, and a picture's.
#include "desktop/paint/frame_sink.h"

namespace desktop {
namespace {

class WindowSurface final : public FrameSink {
 public:
  explicit WindowSurface(SDL_Window& window) : window_(window) {}

  // SDL makes the window's surface anew when its size changes.
  SDL_Surface* surface() override { return SDL_GetWindowSurface(&window_); }
  void show(std::span<const SDL_Rect> pieces) override {
    SDL_UpdateWindowSurfaceRects(&window_, pieces.data(), static_cast<int>(pieces.size()));
  }

 private:
  SDL_Window& window_;
};

class Picture final : public FrameSink {
 public:
  explicit Picture(SDL_Surface& surface) : surface_(surface) {}

  SDL_Surface* surface() override { return &surface_; }
  void show(std::span<const SDL_Rect>) override {}

 private:
  SDL_Surface& surface_;
};

}  // namespace

std::unique_ptr<FrameSink> windowSurfaceOf(SDL_Window& window) {
  return std::make_unique<WindowSurface>(window);
}

std::unique_ptr<FrameSink> pictureSinkOf(SDL_Surface& surface) {
  return std::make_unique<Picture>(surface);
}

}  // namespace desktop
