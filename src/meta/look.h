// The colours and the motion that this room's popups have in common.
#pragma once

#include "app/motions.h"

namespace game {

inline constexpr Color kMessageOrange{231, 112, 63};
inline constexpr Color kShopTitleCream{255, 251, 196};

// A softer popIn: from nothing to 1.2, 1.1 and 1.
inline void easeIn(Node& node, double delaySeconds) {
  node.setScale(0);
  scaleThrough(node, delaySeconds, {1.2f, 1.1f, 1});
}

}  // namespace game
