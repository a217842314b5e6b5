// A restaurant on the world map, as the saved game has it: passed, with a done tag; open; or
// locked. The first locked one counts the keys that have been won towards it.
#pragma once

#include "app/prelude.h"

namespace game {

class RestaurantButton : public Button {
 public:
  // Places itself in the map's content.
  RestaurantButton(int index, Callback onTap);

  bool isOpen() const { return isOpen_; }
  // Looks locked for a moment, opens in a shower of sparks, and then keeps beckoning.
  void celebrateOpening();

 private:
  Claim touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void addKeyCounter();

  int index_;
  bool isOpen_;
};

}  // namespace game
