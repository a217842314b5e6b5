// Today's three tasks. A task that is reached pays coins, a claimed one can be swapped for a new
// one by watching a video, and three claims unlock the gift box, once a day.
#pragma once

#include "app/popup.h"
#include "app/rewarded_video.h"
#include "meta/task_panel.h"

namespace game {

class DailyTask_Popup : public Popup {
 public:
  DailyTask_Popup();

 private:
  void InitObject();
  void offerGift();
  // ButtonAction1, ButtonAction2 and ButtonAction3 in one: a claim, or the request for a swap.
  void ButtonAction(TaskPanel& task);
  void OpenGiftBoxScreen();
  void CloseMethod();

  Sprite& window_;
  ProgressDisplay& claimsBar_;
  Button& gift_;
  RewardedVideo& video_;
  std::vector<Node*> trimmings_;  // The small parts, which come and go together.
  std::vector<TaskPanel> tasks_;
};

}  // namespace game
