// The panel that drops in before play with the level's goal and rule, whose icons then fly to the
// HUD.
#pragma once

#include "kitchens/level_rules.h"

namespace game::kitchens {

inline constexpr double kStartPanelSeconds = 2.4;

void OpenLevelStartPopup(const StageSet& set, const Rule* rule);

}  // namespace game::kitchens
