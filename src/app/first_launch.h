// What a new saved game holds. The defaults come in six gates, each passed once, so that a default
// never changes a save that already has it.
#pragma once

#include <string_view>

namespace game {

void writeFirstLaunchDefaults();
// 0 for a key without a default.
int firstLaunchValue(std::string_view key);

}  // namespace game
