// The bar of the splash and loading screens: it fills by itself and shows its percentage.
#pragma once

#include "app/prelude.h"

namespace game {

void addLoadingBar(Node& parent, Vec2 at, double seconds);

}  // namespace game
