// A tutorial in the shop: one booster is free, and a highlight and a hand lead the player to it.
#pragma once

#include "meta/boosters.h"

namespace game {

struct ShopLesson {
  ShopTutorial tutorial;
  int booster;

  // The list stands still during a lesson, so it is placed with the free button in view.
  float listRaisedBy = 0;
  float listScrolledPercent = 0;

  Vec2 highlightAt;
  float highlightScale;
  Vec2 handAt;
  Vec2 fingertipAt;  // On the free button's edge, so that its word can be read.
  bool handGrows = false;
  bool marksComeLate = false;
};

// The lesson that the shared state asks for. Null when there is none, or when its booster is
// locked: the lesson could then never be finished.
const ShopLesson* pendingShopLesson();

}  // namespace game
