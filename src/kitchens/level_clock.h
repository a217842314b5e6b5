// The clock of a timed level. It counts down in the HUD, in the place of the customers left, and
// stands still while the kitchen is paused.
#pragma once

#include "kitchens/hud/hud.h"

namespace game::kitchens {

class LevelClock {
 public:
  LevelClock(const StageSet& set, Hud& hud, Callback timeUp);

  // Does nothing in a level without a clock.
  void start();
  void stop();
  // What was left of the time is dropped.
  void grantExtraTime();

 private:
  void TimeScheduleMethod();

  Node& kitchen_;
  Hud& hud_;
  Callback timeUp_;
  bool isTimed_;
};

}  // namespace game::kitchens
