// Five free gems for a video. They are paid when the video ends; the claim button that then takes
// the place of Yes only plays a burst of gems and closes the popup.
#pragma once

#include "app/popup.h"
#include "app/rewarded_video.h"

namespace game {

class SortOnGems_Popup : public Popup {
 public:
  SortOnGems_Popup();

 private:
  void YesAction();
  void AfterWatchVideo();
  void ClaimAction();
  void NoAction();
  void closeAfter(double delaySeconds, std::string_view closeSound);

  Sprite& window_;
  Sprite& gems_;
  Label& text_;
  Button& answer_;  // Yes, and later the claim.
  Button& close_;
  RewardedVideo& video_;
};

}  // namespace game
