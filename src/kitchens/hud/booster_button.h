// The button of an in-play booster, with the count of it that the player has.
#pragma once

#include "app/saved_game.h"
#include "kitchens/stage_set.h"

namespace game::kitchens {

class BoosterButton {
 public:
  BoosterButton(Node& parent, PlayBooster booster, const BoosterPlace& place);

  Mirrored& count() const;
  Vec2 position() const { return button_.position(); }
  bool takes(Vec2 point) const { return isUnlocked_ && button_.isHit(point); }

  // For good.
  void unlock();
  void press();
  void refreshCount();

 private:
  void showUnlocked();

  PlayBooster booster_;
  Sprite& button_;
  Sprite& badge_;
  Label& countLabel_;
  bool isUnlocked_ = false;
};

}  // namespace game::kitchens
