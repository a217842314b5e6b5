/*
 * Writes a won sub-level into the saved game and the shared balances, and separately keeps the
 * count that spaces out the interstitials.
 */
#include "levels/win_record.h"

#include "app/daily_tasks.h"
#include "app/restaurants.h"

namespace game {
namespace {

constexpr int kWinsBeforeFirstAd = 3;
constexpr int kWinsBetweenAds = 2;

void openLevelAfter(int level) {
  // The last level of a block opens nothing here; spending the keys in RewardScreen raises
  // KD_Level_Open instead.
  const bool isGate = level % kLevelsInBlock == 0;
  // Replaying an old level must not pull KD_Level_Open back, so a next level already begun blocks
  // the write.
  if (level < kLastLevel && !isGate && !isCompleted(level + 1, 1)) {
    saveInt("KD_Level_Open", level + 1);
  }
}

}  // namespace

void recordWin(int level, int subLevel, int coins, bool hasKey) {
  saveInt(completionKey(level, subLevel), 1);
  openLevelAfter(level);
  state.TotalCoin.add(coins);
  state.DTTotalCoinCNT.add(coins);  // Whether or not it is one of today's tasks.
  state.TotalRuby.add(kGemsForWin);
  if (hasKey) {
    addToSaved("KeyCollection", 1);
    addToSaved("TotalKeyCollection", 1);
    countForTask(DailyTask::Keys);
  }
}

bool countWinForAds() {
  const int wins = ++state.LvlAdsCNT;
  if (savedBool("isAdsLoadFirst")) return wins % kWinsBetweenAds == 0;
  if (wins % kWinsBeforeFirstAd != 0) return false;
  // Restarting from zero puts the next one exactly two wins after this.
  state.LvlAdsCNT = 0;
  saveBool("isAdsLoadFirst", true);
  return true;
}

}  // namespace game
