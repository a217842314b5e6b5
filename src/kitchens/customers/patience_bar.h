// The bar in an order bubble. It empties in 20 s, turning yellow and then red.
#pragma once

#include "app/prelude.h"
#include "kitchens/design/guidance.h"

namespace game::kitchens {

class PatienceBar : public Sprite {
 public:
  PatienceBar(bool showsHeart, Callback runOut);

  float percent() const { return bar_.percent(); }
  // Full and standing still.
  void refill();
  // Full, and emptying after the delay.
  void CustomerProgress(double delaySeconds = 0);
  void hold(HeldPatience how);

 private:
  // At the end of each phase.
  void ProgressChecker();

  ProgressDisplay& bar_;
  Callback runOut_;
};

}  // namespace game::kitchens
