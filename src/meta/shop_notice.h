// The small popups of the shop: what a booster does, and how a purchase went. They wobble as they
// open and as they close, and their dim covers the shop until they are gone.
#pragma once

#include "meta/boosters.h"

namespace game {

void showBoosterInfo(Node& tab, const ShopBooster& booster);
void showPurchase(Node& tab, const ShopBooster& booster);
void showShortfall(Node& tab);

}  // namespace game
