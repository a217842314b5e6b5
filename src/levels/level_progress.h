// What the saved progress means for a restaurant's level list: which levels it shows, where it
// scrolls to, and what is to be played next.
#pragma once

#include <optional>

namespace game {

inline constexpr int kKeysForGift = 10;

struct LevelRange {
  int first = 0;
  int last = 0;

  friend bool operator==(LevelRange, LevelRange) = default;
};

// The restaurant's levels up to the end of the opened level's block of ten.
LevelRange listedLevels(int restaurantIndex, int opened);
// How far down the list opens, so that the opened level is in view: 0 to 100.
float scrollPercent(int restaurantIndex, int opened);

// Nothing when all three are completed.
std::optional<int> firstUnfinishedSubLevel(int level);
bool isKeyWon(int level);
// The first level whose next sub-level carries its key or leads to it.
std::optional<int> nextLevelWithKey(LevelRange range);
// Those won since the last gift.
int keysHeld();

}  // namespace game
