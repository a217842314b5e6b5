// The cheers that pop up over a customer for a combo or a tip.
#pragma once

#include "kitchens/stage_set.h"

namespace game::kitchens {

void praiseCombo(const StageSet& set, Vec2 customer, int comboCount);
void praiseTip(const StageSet& set, Vec2 customer, int tip, bool comesWithCombo);

}  // namespace game::kitchens
