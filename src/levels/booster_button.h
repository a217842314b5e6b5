// One pre-level booster on the start panel: locked, or with a badge that shows its count until it
// is chosen. Choosing costs nothing; Play spends it.
#pragma once

#include "levels/pre_level_boosters.h"

namespace game {

class BoosterButton : public Node {
 public:
  BoosterButton(const PreLevelBooster& booster, std::function<void(BoosterButton&)> onTap);

  const PreLevelBooster& booster() const { return booster_; }
  bool isChosen() const { return isChosen_; }

  // Shows the lock or the count as saved.
  void refresh();
  void putBack();
  // Does nothing while the player has none.
  void toggle();
  void spendIfChosen();

 private:
  const PreLevelBooster& booster_;
  Button& button_;
  Sprite& badge_;
  Label& count_;
  bool isChosen_ = false;
};

}  // namespace game
