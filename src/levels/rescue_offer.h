// The offer to go on with a level that is about to be lost, for one rescue booster or else for
// gems. With neither it opens the shop; turned down, it opens the level-failed popup. A kitchen
// writes the level's results, then adds one of the three offers at that offer's kOrder.
#pragma once

#include "app/popup.h"

namespace game {

class RescueOffer : public Popup {
 public:
  static constexpr int kGemPrice = 50;
  struct Terms;

 protected:
  explicit RescueOffer(const Terms& terms);

 private:
  void ContinueMethod();
  void CallParent();
  void CloseMethod();
  void popPartsOut();
  void collapseWithDim();

  const Terms& terms_;
  Sprite* panel_;
  Sprite* stock_;
  Button* continue_;
  Label* title_;
  Label* text_;
  Label* count_;
  Sprite* booster_;
  Sprite* gem_;
  Button* close_;
};

// Three more customers.
class ExtraCustomer_Popup : public RescueOffer {
 public:
  static constexpr int kOrder = 1'000'000;
  ExtraCustomer_Popup();
};

// Thirty more seconds.
class ExtraTime_Popup : public RescueOffer {
 public:
  static constexpr int kOrder = 1'000'000;
  ExtraTime_Popup();
};

// Play goes on after a broken rule.
class SecondChance_Popup : public RescueOffer {
 public:
  static constexpr int kOrder = 1'000'000'000;
  SecondChance_Popup();
};

}  // namespace game
