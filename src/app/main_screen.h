// The splash screen. While its bar fills it rolls the daily tasks over; then the world map follows.
#pragma once

#include "app/game_layer.h"

namespace game {

class MainScreen : public GameLayer {
 public:
  static Scene createScene() { return sceneOf<MainScreen>(); }

  MainScreen();
};

}  // namespace game
