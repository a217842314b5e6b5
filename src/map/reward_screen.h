// The gift box that fills the screen. A first tap opens it: that wins a booster and, with ten keys,
// spends them on the next block of levels. A second tap leads to the world map.
#pragma once

#include "app/popup.h"

namespace game {

class RewardScreen : public Popup {
 public:
  RewardScreen();

 private:
  void onClickScreen();
  void openGift();
  void flyOff();
  void ReplaceScreen();

  Sprite* hint_;
  Sprite* rays_;
  Sprite* gift_;
  bool hasSpentKeys_ = false;
  Label* caption_ = nullptr;  // Once the gift is opened.
};

}  // namespace game
