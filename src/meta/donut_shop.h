// Three free donuts, for a video or when their cooldown has run out. After either the popup closes
// by itself.
#pragma once

#include "app/popup.h"
#include "app/rewarded_video.h"

namespace game {

class Donut_Shop : public Popup {
 public:
  Donut_Shop();

 private:
  void scheduleMethod();
  void UpgradeBtnCall();
  void Replace_Video();
  void grantDonuts(Vec2 from, Vec2 to);
  void CloseMethod();

  Sprite& window_;
  Button& close_;
  Button& watch_;
  Button& claim_;
  Label& videoText_;
  Label& countdown_;
  RewardedVideo& video_;
};

}  // namespace game
