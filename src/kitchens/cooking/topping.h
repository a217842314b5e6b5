// A topping, or anything else that goes straight into a container when it is tapped.
#pragma once

#include "kitchens/cooking/containers.h"

namespace game::kitchens {

class Topping {
 public:
  Topping(Node& worktop, const ToppingDesign& design, Containers& containers);

  Sprite& sprite() const { return sprite_; }
  void showIfUnlocked();
  TapResult tap(const Tap& tap);

 private:
  const ToppingDesign& design_;
  Containers& containers_;
  Sprite& sprite_;
};

}  // namespace game::kitchens
