// What a host knows of the game: the start entry of its library, and the object that it returns.
#pragma once

namespace engine {

// The bits a pixel that the game wishes of its drawing surface.
struct SurfaceBits {
  int red, green, blue, alpha, depth, stencil;
};

class Application {
 public:
  virtual ~Application() = default;
  virtual const char* viewName() const = 0;
  virtual SurfaceBits surfaceBits() const = 0;
  // Once the director exists.
  virtual void launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
};

}  // namespace engine

// Creates the one application object, in place of any earlier one.
extern "C" engine::Application* brackmoor_start();
