// The game's window and its renderer.
#pragma once

#include <filesystem>

#include "desktop/sdl.h"
#include "engine/application.h"
#include "engine/geometry.h"

namespace desktop {

class Window {
 public:
  // Throws a Fault when there is no display.
  Window(const engine::Application& application, const std::filesystem::path& icon);

  SDL_Renderer& renderer() { return *renderer_; }
  engine::Size frameSize() const;
  // From a mouse position in the window.
  engine::Vec2 toDesignSpace(int x, int y) const;

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_;
};

}  // namespace desktop
