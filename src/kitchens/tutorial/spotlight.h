// The shade that darkens a kitchen but for one spot. The spot lies below and to the left of the
// picture's middle.
#pragma once

#include "kitchens/stage_set.h"

namespace game::kitchens {

inline constexpr int kShadeOpacity = 180;

inline Sprite& addShade(Node& play, Vec2 at, float scale) {
  Sprite& shade = addSprite(play, "IndicationBG.png", at, kOverlayOrder);
  shade.setScale(scale);
  shade.setOpacity(kShadeOpacity);
  return shade;
}

}  // namespace game::kitchens
