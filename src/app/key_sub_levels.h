// Which of a level's three sub-levels carries its key. The level data's "isKeyAvailble" agrees.
#pragma once

#include <array>
#include <string_view>

#include "app/restaurants.h"

namespace game {

// A row for each block of ten levels.
inline constexpr std::array<std::string_view, 12> LevelArray{
    "1111121233", "1222322322", "3122322322", "1112212323", "1222131221", "2222123232",
    "2121232323", "2233233322", "1223323322", "1112212323", "1222131221", "2222123232",
};

// For levels 1 to 120.
constexpr int keySubLevel(int level) {
  return LevelArray.at((level - 1) / kLevelsInBlock).at((level - 1) % kLevelsInBlock) - '0';
}

}  // namespace game
