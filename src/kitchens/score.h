// What the player has earned in a level: coins from dishes, combos and tips, and the dishes or
// hearts where the goal counts those.
#pragma once

#include <map>

#include "kitchens/hud/hud.h"

namespace game::kitchens {

// From the saved values of its parts; doubled with the double-money booster.
int priceOf(const Dish& dish);

class Score {
 public:
  Score(const StageSet& set, Hud& hud);

  void addDish(int code, Vec2 customer);
  void AddTips(int itemCount, Vec2 customer);
  bool isGoalMet() const { return reached() >= set_.level.goal; }

  // For the popups that end the level.
  void handOverCoins() const;
  void handOverResults() const;

 private:
  int reached() const;
  void ComboMethod(Vec2 customer);
  void ResetCombo() { comboCount_ = 0; }

  const StageSet& set_;
  Hud& hud_;
  std::map<int, int> prices_;  // by item code, as they stood at the set-up
  int coins_ = 0;
  int dishes_ = 0;
  int hearts_ = 0;
  int comboCount_ = 0;
};

}  // namespace game::kitchens
