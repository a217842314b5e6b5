/*
 * Brings food from raw to container through a row of slots. A tap on raw food goes to the first
 * empty slot, and a tap on ready food moves a waiting container on and empties the slot. Cooking
 * and burning go on inside the slots, which are only asked for their stage here.
 */
#include "kitchens/cooking/manual_station.h"

#include "kitchens/cooking/props.h"

namespace game::kitchens {

ManualStation::ManualStation(Node& worktop, const ManualStationDesign& design,
                             Containers& containers, bool timersHaveCovers,
                             const Slot::Burnt& burnt)
    : design_(design), containers_(containers) {
  for (const RawFoodDesign& food : design.foods) foods_.emplace_back(worktop, food);
  // From the back, so that the first slot is drawn in front.
  for (int place = std::ssize(design.slots) - 1; place >= 0; --place) {
    // Three slots are built as 2, 1, 0 and each goes to the front, so the list ends up as 0, 1, 2
    // and searches meet the lowest place first.
    slots_.emplace_front(worktop, design, place, timersHaveCovers, burnt);
  }
}

void ManualStation::showOwned() {
  const int owned = ownedPlaces(design_.countKey, design_.unlockKeys);
  for (Slot& slot : slots_) slot.setOwned(slot.place() < owned);
  for (RawFood& food : foods_) food.source().setVisible(areUnlocked(design_.unlockKeys));
}

void ManualStation::setHeld(bool held) {
  for (Slot& slot : slots_) slot.setHeld(held);
}

TapResult ManualStation::tapRawFood(RawFood& food, const Tap& tap) {
  const auto free = std::ranges::find(slots_, Slot::Stage::Empty, &Slot::stage);
  return food.tap(tap, free == slots_.end() ? nullptr : &*free);
}

TapResult ManualStation::tapReadyFood(const Tap& tap) {
  for (Slot& slot : slots_) {
    if (slot.stage() != Slot::Stage::Ready || !slot.isUnder(tap)) continue;
    Container* container = containers_.firstAt(slot.food().onto);
    // With no container waiting the food stays in its slot and the timer runs on, so it can still
    // burn.
    if (!container) continue;
    container->advanceTo(slot.food().makes, design_.onContainer);
    slot.empty();
    respond(slot.body(), tap.answerOr(design_.onTake), slot.place());
    return kActed;
  }
  return kPassedOn;
}

Slot* ManualStation::burntSlotUnder(const Tap& tap) {
  for (Slot& slot : slots_) {
    if (slot.stage() == Slot::Stage::Burnt && slot.isUnder(tap)) return &slot;
  }
  return nullptr;
}

}  // namespace game::kitchens
