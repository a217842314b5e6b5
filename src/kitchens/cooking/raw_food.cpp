/*
 * Passes a tap on raw food on to a free slot. Food without portions cooks straight from its
 * source; food with portions cooks only from a fresh portion, and its source just lays out new
 * ones. The tapped sprite gives the feedback, then the slot takes over the cooking.
 */
#include "kitchens/cooking/raw_food.h"

#include "kitchens/cooking/props.h"

namespace game::kitchens {

RawFood::RawFood(Node& worktop, const RawFoodDesign& design)
    : design_(design), source_(addProp(worktop, design.source)) {
  if (!design.portions) return;
  for (const Vec2 at : design.portions->places) {
    // Portions start out used, so none can be cooked until they are laid out.
    portions_.push_back({&addSprite(worktop, design.portions->used, at)});
  }
}

void RawFood::layOutPortions() {
  for (Portion& portion : portions_) setFresh(portion, true);
}

TapResult RawFood::tap(const Tap& tap, Slot* freeSlot) {
  if (design_.portions) return tapPortions(tap, freeSlot);
  if (!tap.hits(source_)) return kPassedOn;
  if (freeSlot) {
    cook(source_, tap, *freeSlot);
    return kActed;
  }
  if (design_.pulsesWhenFull) pulse(source_, design_.onTap);
  return kPassedOn;
}

TapResult RawFood::tapPortions(const Tap& tap, Slot* freeSlot) {
  for (Portion& portion : portions_) {
    // With the station full no portion is used up, and the tap is still tried on the source.
    if (!freeSlot || !portion.isFresh || !tap.hits(*portion.sprite)) continue;
    setFresh(portion, false);
    cook(*portion.sprite, tap, *freeSlot);
    return kActed;
  }
  if (!tap.hits(source_)) return kPassedOn;
  pulse(source_, design_.onTap);
  layOutPortions();
  return kActed;
}

void RawFood::cook(Sprite& tapped, const Tap& tap, Slot& slot) {
  respond(tapped, tap.answerOr(design_.onTap));
  slot.fill(design_, tap.isGuided);
}

void RawFood::setFresh(Portion& portion, bool isFresh) {
  portion.isFresh = isFresh;
  portion.sprite->setPicture(isFresh ? design_.portions->fresh : design_.portions->used);
}

}  // namespace game::kitchens
