// The raw food of a manual station. Mostly it never runs out; where it comes in portions, a tap on
// the source lays out fresh ones and a tap on a portion uses it up.
#pragma once

#include "kitchens/cooking/slot.h"

namespace game::kitchens {

class RawFood {
 public:
  RawFood(Node& worktop, const RawFoodDesign& design);

  const RawFoodDesign& design() const { return design_; }
  Sprite& source() const { return source_; }
  void layOutPortions();
  // The slot is null when the station is full.
  TapResult tap(const Tap& tap, Slot* freeSlot);

 private:
  struct Portion {
    Sprite* sprite;
    bool isFresh = false;
  };

  TapResult tapPortions(const Tap& tap, Slot* freeSlot);
  void cook(Sprite& tapped, const Tap& tap, Slot& slot);
  void setFresh(Portion& portion, bool isFresh);

  const RawFoodDesign& design_;
  Sprite& source_;
  std::vector<Portion> portions_;
};

}  // namespace game::kitchens
