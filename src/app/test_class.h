// A screen that shows nothing: a reference walk over the level data's format. No screen opens it.
#pragma once

#include "app/game_layer.h"
#include "app/level_data.h"
#include "app/saved_game.h"

namespace game {

class TestClass : public GameLayer {
 public:
  static Scene createScene() { return sceneOf<TestClass>(); }

  TestClass() : GameLayer("TestClass") {
    for (int level = kFirstLevel; level <= kFinalLevel; ++level) {
      for (int subLevel = 1; subLevel <= kSubLevels; ++subLevel) levelData(level, subLevel);
    }
  }

 private:
  static constexpr int kFirstLevel = 71;
  static constexpr int kFinalLevel = 80;
};

}  // namespace game
