// The dial on a station: green while the food cooks, red while it is about to burn.
#pragma once

#include "app/prelude.h"

namespace game::kitchens {

class CookTimer : public Sprite {
 public:
  enum class Look { Cooking = 1, Warning };

  CookTimer(float scale, bool hasCover);

  // Several countdowns may run at once.
  void countDown(Look look, double seconds, Callback atEnd);
  void cancel();

 private:
  ProgressDisplay& dial_;
  Sprite* cover_ = nullptr;
};

}  // namespace game::kitchens
