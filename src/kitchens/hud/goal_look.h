// How each goal mode is pictured and worded in a kitchen.
#pragma once

#include "app/level_data.h"

namespace game::kitchens {

struct GoalLook {
  const char* hudIcon;
  const char* panelIcon;
  const char* text;
};

constexpr GoalLook goalLook(GoalMode mode) {
  if (mode == GoalMode::Hearts) return {"KD_PA_Hand.png", "KD_PA_Start_Icon_1.png", "%d Heart"};
  if (mode == GoalMode::Dishes) return {"KD_PA_Dish.png", "KD_PA_Start_Icon_3.png", "%d Dish"};
  return {"KD_PA_Coin.png", "KD_PA_Start_Icon_2.png", "%d Coins"};
}

}  // namespace game::kitchens
