// The game's window and its renderer.
#pragma once

#include <filesystem>
#include <optional>

#include "desktop/paint/canvas.h"
#include "desktop/paint/frame_sink.h"
#include "desktop/paint/sdl.h"
#include "desktop/program/window_place.h"
#include "engine/application.h"
#include "engine/geometry.h"

namespace desktop {

// SDL's video, for as long as this lives.
struct Display {
  // Throws a Fault when there is none.
  Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();
};

// Asks the game to end as a closed window does, from any thread. False where no display is open to
// ask it through.
bool askToQuit();

// Where a point of a window of that size lies in the design space, when the picture keeps that
// ratio between bands. Outside the design space for a point in a band.
engine::Vec2 inDesignSpace(SDL_Point point, PixelSize window, float ratio);

// The window's icon; nothing where the file is no whole picture. Throws an engine::Shortage where
// open files or memory run short as it is read or decoded: nothing is wrong with it.
Surface readIcon(const std::filesystem::path& file);

// How far the window manager's frame reaches out from each side of a window, in points.
struct FrameSides {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  friend bool operator==(const FrameSides&, const FrameSides&) = default;
};

// Where a window is to lie, and how large, for it and its frame to fit within the usable part of
// the screen: made smaller and moved only as far as that needs. Never smaller than the smallest
// window, which then shows its title bar.
SDL_Rect fittedWithItsFrame(SDL_Rect window, SDL_Rect usable, FrameSides frame);

class Window {
 public:
  Window(const engine::Application& application, const std::filesystem::path& icon,
         const WindowPlace& place);

  // What the game paints on: the GPU's renderer where there is one, else the window's surface, or
  // a frame widened to the window's format where SDL cannot draw in that.
  std::unique_ptr<Canvas> canvas();
  // In pixels.
  engine::Size frameSize() const;
  // The frame that the game is to be laid out for at its start: that of the window as it was
  // last, if it opens maximised, since it is made larger only once it is on screen.
  engine::Size layoutSize() const;
  // To be called whenever its size has changed.
  void noteResized();
  // To be called once it is minimised.
  void noteMinimised();
  // The window manager frames the window only once it is on screen, and a remembered size that
  // fitted the screen may then leave the frame's foot off it. To be called at each frame: the
  // window is fitted once its frame is known, while it still has the size it opened at.
  void fitWithItsFrame();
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
  // Where there is no renderer: the window's own surface, or where SDL cannot draw in that, a frame
  // widened to the window's format.
  std::unique_ptr<FrameSink> sink_;
  float ratio_ = 0;
  WindowPlace place_;
  // Until it has been fitted to its frame, or been given another size.
  std::optional<PixelSize> unfitted_;
  // Minimised while maximised, and not known since to be either.
  bool mayBeMaximised_ = false;
};

}  // namespace desktop
