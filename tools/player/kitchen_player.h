// Plays one kitchen from its start panel to its end, lessons and booster introductions included.
#pragma once

#include "player/hands.h"

namespace player {

struct Attempt {
  bool isWon = false;
  int reached = 0;
  int goal = 0;
  double seconds = 0;
};

bool isKitchen(const Glance& glance);

// For the kitchen that is running. Returns as the level-complete popup or a rescue offer opens.
Attempt playKitchen(Hands& hands);

}  // namespace player
