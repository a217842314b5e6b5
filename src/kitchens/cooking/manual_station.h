// A row of slots that the player fills with raw food and empties into containers.
#pragma once

#include <deque>

#include "kitchens/cooking/containers.h"
#include "kitchens/cooking/raw_food.h"

namespace game::kitchens {

class ManualStation {
 public:
  ManualStation(Node& worktop, const ManualStationDesign& design, Containers& containers,
                bool timersHaveCovers, const Slot::Burnt& burnt);

  std::vector<RawFood>& foods() { return foods_; }
  void showOwned();
  void setHeld(bool held);
  TapResult tapRawFood(RawFood& food, const Tap& tap);
  TapResult tapReadyFood(const Tap& tap);
  Slot* burntSlotUnder(const Tap& tap);

 private:
  const ManualStationDesign& design_;
  Containers& containers_;
  std::vector<RawFood> foods_;
  std::deque<Slot> slots_;
};

}  // namespace game::kitchens
