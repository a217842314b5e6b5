// What winning a sub-level does to the saved game.
#pragma once

namespace game {

inline constexpr int kGemsForWin = 1;

// Marks the sub-level, opens the next level unless a gate stands before it, and pays the coins, a
// gem and the key if it carries one.
void recordWin(int level, int subLevel, int coins, bool hasKey);

// Counts a win, and tells whether an interstitial follows it: the first comes after three wins in
// one run, and from then on one after every second win.
bool countWinForAds();

}  // namespace game
