/*
 * Moves the first waiting container on when the topping's sprite is tapped; a tap that misses, or
 * finds no container, is passed on without sound or pulse.
 */
#include "kitchens/cooking/topping.h"

#include "kitchens/cooking/props.h"

namespace game::kitchens {

Topping::Topping(Node& worktop, const ToppingDesign& design, Containers& containers)
    : design_(design), containers_(containers), sprite_(addProp(worktop, design.source)) {}

void Topping::showIfUnlocked() { sprite_.setVisible(areUnlocked(design_.unlockKeys)); }

TapResult Topping::tap(const Tap& tap) {
  Container* container = tap.hits(sprite_) ? containers_.firstAt(design_.onto) : nullptr;
  if (!container) return kPassedOn;
  respond(sprite_, tap.answerOr(design_.onTap));
  container->advanceTo(design_.makes, design_.onContainer);
  // The table decides whether the same tap may go on to later targets.
  return {.acted = true, .endsTouch = design_.endsTouch};
}

}  // namespace game::kitchens
