// The game's window and its renderer.
#pragma once

#include <filesystem>

#include "desktop/sdl.h"
#include "engine/application.h"
#include "engine/geometry.h"

namespace desktop {

// SDL's video, for as long as this lives.
struct Display {
  // Throws a Fault when there is none.
  Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() { SDL_Quit(); }
};

class Window {
 public:
  Window(const engine::Application& application, const std::filesystem::path& icon);

  SDL_Renderer& renderer() { return *renderer_; }
  engine::Size frameSize() const;
  // From a mouse position in the window.
  engine::Vec2 toDesignSpace(int x, int y) const;

 private:
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_;
};

}  // namespace desktop
