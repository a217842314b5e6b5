// Stands between the level list and the kitchen: the restaurant's picture, a tip and a bar that
// fills in three seconds.
#pragma once

#include "app/game_layer.h"

namespace game {

class Loading_Screen : public GameLayer {
 public:
  // Into this screen, and out of it.
  static constexpr double kFadeSeconds = 0.5;

  static Scene createScene() { return sceneOf<Loading_Screen>(); }

  Loading_Screen();

 private:
  static void ReplaceScreen();
};

}  // namespace game
