// The rewards of a won level. Building the popup records the win, before the player can act; a
// video then doubles the coins once, and either way out leads to the map. The kitchen writes the
// level's results and pauses itself, then adds the popup at kOrder.
#pragma once

#include <vector>

#include "app/popup.h"
#include "app/rewarded_video.h"

namespace game {

class LevelComplete_Popup : public Popup {
 public:
  static constexpr int kOrder = 10000;

  LevelComplete_Popup();

 private:
  struct Reward;

  void addHeadings();
  Label& addReward(const Reward& reward, int amount);
  void addButtons();
  // Pops the part in, and shrinks it when the popup closes.
  void stage(Node& part, double opensAfter, double closesAfter);

  void doubleCoins();
  void UpdateCoinMethod(int target);
  void ContinueMethod();
  void CloseMethod();

  std::vector<std::pair<Node*, double>> closingDelays_;
  Label* coins_;
  Button* continue_;
  Button* watch_;
  RewardedVideo* video_;
};

}  // namespace game
