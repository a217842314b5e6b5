// The player with no plan. Chance alone would hardly ever finish a level, so the monkey has moods:
// it runs wild, it is eager to get on, it cooks, it stares at the screen, or it wants to go home to
// the map.
#pragma once

#include "app/routes.h"
#include "monkey/hands.h"

namespace monkey {

class Monkey {
 public:
  Monkey(rig::Rig& rig, Hands& hands, Chance& chance) : rig_(rig), hands_(hands), chance_(chance) {}

  // Plays at least that long, and ends on the world map. Throws a Failure if it cannot get there.
  void play(double seconds);

 private:
  void keepUp(void (Monkey::*step)(), int mostSeconds);
  void wildStep();
  void eagerStep();
  void cookingStep();
  void jumpIntoKitchen();
  void watchLevelGoBy();
  void goHome();

  // Null on any other screen, and under a popup.
  const game::LevelHost* runningKitchen() const;
  void makeMischief();
  void tapSomewhere();
  bool tapOneOf(const std::vector<rig::Shown>& things);
  rig::Vec2 somewhereIn(const rig::Box& box);
  void pause();

  rig::Rig& rig_;
  Hands& hands_;
  Chance& chance_;
};

}  // namespace monkey
