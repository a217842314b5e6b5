// A launched game whose saved progress a test sets before it enters the world map.
#pragma once

#include <gmock/gmock.h>

#include "app/shared_state.h"
#include "rig/rig.h"

namespace game {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MapFixture : public testing::Test {
 protected:
  static constexpr double kInputBack = 1.1;

  explicit MapFixture(const rig::Options& options = {}) : game(options) { game.launch(); }

  // Today's daily reward has been had, so that it is not in the way.
  void reachLevel(int level) {
    game.set("DailyRewardFirstTime", 1);
    game.set("DailyRewardDate", wallClock().dayOfMonth());
    game.set("KD_Level_Open", level);
  }

  void enterMap() {
    game.worldMap();
    game.wait(kInputBack);
    game.takeSounds();
  }

  void tapAndWait(std::string_view picture) {
    game.tap(picture);
    game.wait(kInputBack);
  }

  // The outermost popup; empty when the map is bare.
  std::string popup() const {
    const auto layers = game.layers();
    return layers.size() > 1 ? layers[1] : "";
  }

  rig::Rig game;
};

}  // namespace game
