// The top row of a kitchen: the pause button, the panel with the customers or seconds left, the
// goal and the combo, and the icons of the pre-level boosters in use.
#pragma once

#include "kitchens/stage_set.h"

namespace game::kitchens {

class Hud : public Node {
 public:
  explicit Hud(const StageSet& set);

  bool isPauseButtonAt(Vec2 point) const { return pauseButton_.isHit(point); }
  void showCount(int customersOrSeconds);
  void showProgress(int reached);
  // Shows the combo for as long as the next dish may continue it.
  void runComboWindow(int comboCount, Callback atEnd);

 private:
  void addCount(Node& panel, const StageSet& set);
  void addGoal(Node& panel, GoalMode mode);
  void addCombo(Node& panel);
  void addPreLevelIcons(float y);

  int goal_;
  Sprite& pauseButton_;
  Label* count_ = nullptr;
  Label* goalLabel_ = nullptr;
  ProgressDisplay* goalBar_ = nullptr;
  ProgressDisplay* comboBar_ = nullptr;
  ProgressDisplay* comboRing_ = nullptr;
};

}  // namespace game::kitchens
