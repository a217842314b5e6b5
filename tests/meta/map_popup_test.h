// The fixture of this room's tests: a player who has every map button, and no daily reward due.
#pragma once

#include <gmock/gmock.h>

#include "app/shared_state.h"
#include "rig/rig.h"

namespace game {

class MapPopupTest : public testing::Test, protected rig::Rig {
 protected:
  static constexpr double kOpening = 1.3;  // A button's press and a popup's input lock.
  static constexpr double kVideo = 3.2;

  MapPopupTest() {
    launch();
    set("KD_Level_Open", 15);
    set("FirstTimeLaunchDT", true);
    set("DailyRewardFirstTime", true);
    set("DailyRewardDate", wallClock().dayOfMonth());
  }

  void openFromMap(std::string_view button) {
    worldMap();
    wait(kOpening);
    tap(button);
    wait(kOpening);
  }

  bool isBackOnMap() const {
    return layers() == std::vector<std::string>{"MainLevelScreen"} && isInputOn();
  }
};

}  // namespace game
