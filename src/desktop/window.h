// The game's window and its renderer.
#pragma once

#include <filesystem>
#include <optional>

#include "desktop/canvas.h"
#include "desktop/sdl.h"
#include "desktop/window_place.h"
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

// Where a point of a window of that size lies in the design space, when the picture keeps that
// ratio between bands. Outside the design space for a point in a band.
engine::Vec2 inDesignSpace(SDL_Point point, PixelSize window, float ratio);

class Window {
 public:
  Window(const engine::Application& application, const std::filesystem::path& icon,
         const WindowPlace& place);

  // What the game paints on: the GPU's renderer where there is one, else the window's surface.
  std::unique_ptr<Canvas> canvas();
  // In pixels.
  engine::Size frameSize() const;
  // The frame that the game is to be laid out for at its start: that of the window as it was
  // last, if it opens maximised, since it is made larger only once it is on screen.
  engine::Size layoutSize() const;
  // To be called whenever its size has changed.
  void noteResized();
  WindowPlace place() const;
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
  WindowPlace place_;
};

}  // namespace desktop
