// The application object: what runs before the first screen, and the background and foreground
// hooks.
#pragma once

#include "engine/application.h"

namespace game {

class GameApplication : public engine::Application {
 public:
  GameApplication();

  const char* viewName() const override { return "Brackmoor"; }
  engine::SurfaceBits surfaceBits() const override {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
  }
  void launch() override;
  void enterBackground() override;
  void enterForeground() override;
};

}  // namespace game
