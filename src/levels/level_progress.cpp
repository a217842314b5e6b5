/*
 * Turns the opened level and the completed sub-levels into answers for the level list. No result
 * is kept here, so each call works from the progress as it then stands. The search for a key
 * builds on firstUnfinishedSubLevel, which looks from sub-level 1 upwards.
 */
#include "levels/level_progress.h"

#include <span>

#include "app/key_sub_levels.h"
#include "app/saved_game.h"

namespace game {
namespace {

// A list scrolls to the last stop that the opened level has reached, counting the restaurant's
// first level as 1.
struct ScrollStop {
  int fromLevel;
  float percent;
};

constexpr ScrollStop kTenLevelStops[] = {{1, 0}, {7, 67.48f}};
// The percentage drops at 11 because the list then grows by a block, and the same depth is a
// smaller share of it.
constexpr ScrollStop kTwentyLevelStops[] = {{1, 0}, {7, 66.6f}, {11, 51.78f}, {16, 86.61226f}};
constexpr ScrollStop kThirtyLevelStops[] = {{1, 0},           {7, 63.84614f}, {11, 53.626015f},
                                            {16, 84.850464f}, {21, 71.5583f}, {25, 96.60187f},
                                            {30, 100}};

std::span<const ScrollStop> scrollStops(int restaurantIndex) {
  if (restaurantIndex == 1) return kTenLevelStops;
  if (restaurantIndex == 2) return kTwentyLevelStops;
  return kThirtyLevelStops;
}

}  // namespace

LevelRange listedLevels(int restaurantIndex, int opened) {
  const Restaurant& own = restaurant(restaurantIndex);
  if (opened < own.firstLevel || opened > own.lastLevel) return {own.firstLevel, own.lastLevel};
  // Rounds up to the end of the block: with blocks of ten, 13 gives 22 / 10 * 10 = 20, and 20
  // stays 20.
  return {own.firstLevel, (opened + kLevelsInBlock - 1) / kLevelsInBlock * kLevelsInBlock};
}

float scrollPercent(int restaurantIndex, int opened) {
  const auto stops = scrollStops(restaurantIndex);
  const int before = restaurant(restaurantIndex).firstLevel - 1;
  // Stands only when the opened level lies before the restaurant's first and no stop matches.
  // Otherwise the last match wins, so the stops must rise: the twelfth level of the second
  // restaurant passes 1, 7 and 11 and gives 51.78.
  float percent = stops.back().percent;
  for (const ScrollStop& stop : stops) {
    if (opened >= before + stop.fromLevel) percent = stop.percent;
  }
  return percent;
}

std::optional<int> firstUnfinishedSubLevel(int level) {
  for (int subLevel = 1; subLevel <= kSubLevels; ++subLevel) {
    if (!isCompleted(level, subLevel)) return subLevel;
  }
  return std::nullopt;
}

bool isKeyWon(int level) { return isCompleted(level, keySubLevel(level)); }

std::optional<int> nextLevelWithKey(LevelRange range) {
  for (int level = range.first; level <= range.last; ++level) {
    const auto next = firstUnfinishedSubLevel(level);
    // With the key on sub-level 2, the level counts while 1 or 2 is next, but not when 3 is.
    if (next && *next <= keySubLevel(level)) return level;
  }
  return std::nullopt;
}

int keysHeld() { return savedInt("KeyCollection"); }

}  // namespace game
