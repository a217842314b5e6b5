// Opens the ingredient or station that is new in the selected level, with a sparkle.
#pragma once

#include "kitchens/cooking/worktop.h"
#include "kitchens/stage_set.h"

namespace game::kitchens {

void showUnlockIfDue(const StageSet& set, Worktop& worktop);

}  // namespace game::kitchens
