// The restaurants and their levels. The level number alone decides hub, kitchen and loading
// picture.
#pragma once

#include <array>
#include <string_view>

namespace game {

struct Restaurant {
  std::string_view name;
  int firstLevel;
  int lastLevel;

  // It opens when the opened level is above this, which takes as many keys.
  constexpr int keysNeeded() const { return firstLevel - 1; }
};

inline constexpr int kPlayableRestaurants = 5;
inline constexpr int kLastLevel = 120;
inline constexpr int kLevelsInBlock = 10;

// The sixth has a button on the map and a kitchen, but never opens.
inline constexpr std::array<Restaurant, 6> kRestaurants{{
    {"Noodles & Pastas", 1, 10},
    {"DOV & Orirod", 11, 30},
    {"Punjabi Tadka", 31, 60},
    {"Zoriv Oziviv", 61, 90},
    {"Radaze Rova", 91, kLastLevel},
    {"", 121, 150},
}};

// Indexes count from 1.
constexpr const Restaurant& restaurant(int index) { return kRestaurants.at(index - 1); }

// 0, no restaurant, above the last level.
constexpr int RestaurantForLevel(int level) {
  for (int index = 1; index <= kPlayableRestaurants; ++index) {
    if (level <= restaurant(index).lastLevel) return index;
  }
  return 0;
}

}  // namespace game
