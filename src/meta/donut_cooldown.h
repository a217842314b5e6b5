// When the next free donuts are due: 59 minutes after the last claim, or on any other day of the
// month. The time of that claim is kept in the saved game.
#pragma once

#include <optional>

namespace game {

// The seconds since the last claim; nothing when the next one is due.
std::optional<int> CalcDiff();
void startDonutCooldown();

}  // namespace game
