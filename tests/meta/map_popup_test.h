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

  // A level of the noodle bar, past its tutorial, whose one customer wants plain pasta.
  void playForOneCustomer() {
    set("FirstTimePA1", 1000);
    defineLevel(1, 1, {.goal = 100, .customers = {{6}}});
    launch();
    level(1, 1);
  }

  bool isBackOnMap() const {
    return layers() == std::vector<std::string>{"MainLevelScreen"} && isInputOn();
  }
};

}  // namespace game
