// The game's window and its renderer.
#pragma once

#include <filesystem>
#include <optional>

#include "desktop/canvas.h"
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

  // What the game paints on: the GPU's renderer where there is one, else the window's surface.
  std::unique_ptr<Canvas> canvas();
  // In pixels.
  engine::Size frameSize() const;
  // The picture keeps this width to height ratio, between bands.
  void keepRatio(float ratio) { ratio_ = ratio; }
  // From a mouse position in the window. Nothing for a point in the bands beside the picture.
  std::optional<engine::Vec2> toDesignSpace(int x, int y) const;
  // The same, but a point in the bands is taken to the picture's edge.
  engine::Vec2 toNearestInDesignSpace(int x, int y) const;

 private:
  engine::Vec2 inDesignSpace(int x, int y) const;

  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_;
  float ratio_ = 0;
};

}  // namespace desktop
