// The colours and motions that this room's popups have in common.
#pragma once

#include "app/motions.h"

namespace game {

inline constexpr Color kMessageOrange{231, 112, 63};
inline constexpr Color kShopTitleCream{255, 251, 196};

// A softer popIn: from nothing to 1.2, 1.1 and 1.
void easeIn(Node& node, double delaySeconds);
// Wide and flat, then narrow and tall, then at rest, in 0.6 s.
Action wobble(Vec2 wide, Vec2 tall, Vec2 resting);

}  // namespace game
