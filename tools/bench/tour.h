// A way through the whole game that is as busy as play gets: the first level with its lesson, then,
// with every upgrade bought, the map, each hub with its three tabs, and a late level of each
// kitchen from its lesson to the curtain and the popup that ends it.
#pragma once

#include "rig/controls.h"

namespace bench {

// From the splash screen of a first launch. Throws when a level cannot be won.
void playTour(rig::Controls& game);

}  // namespace bench
