/*
 * Checks the rules behind the level list and what a win writes to the save. The list's range and
 * scroll position follow from two numbers and are tested from a table with no game running. The
 * key search, recordWin and countWinForAds work on saved keys or on the current run, so their
 * tests launch a rig first and set the keys they start from.
 */
#include "levels/level_progress.h"

#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "levels/win_record.h"
#include "rig/rig.h"

namespace game {
namespace {

TEST(LevelProgress, AListEndsWithTheOpenedBlockAndScrollsToTheOpenedLevel) {
  const struct {
    int restaurant, opened;
    LevelRange range;
    float percent;
  } cases[] = {
      {1, 6, {1, 10}, 0},           {1, 7, {1, 10}, 67.48f},  {1, 50, {1, 10}, 67.48f},
      {2, 16, {11, 20}, 0},         {2, 20, {11, 20}, 66.6f}, {2, 21, {11, 30}, 51.78f},
      {2, 35, {11, 30}, 86.61226f}, {3, 31, {31, 40}, 0},     {4, 72, {61, 80}, 53.626015f},
      {4, 89, {61, 90}, 96.60187f}, {4, 90, {61, 90}, 100},   {5, 111, {91, 120}, 71.5583f},
      {5, 121, {91, 120}, 100},     {3, 5, {31, 60}, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(format("restaurant %d, opened %d", c.restaurant, c.opened));
    EXPECT_EQ(listedLevels(c.restaurant, c.opened), c.range);
    EXPECT_FLOAT_EQ(scrollPercent(c.restaurant, c.opened), c.percent);
  }
}

TEST(LevelProgress, TheKeySearchPassesOverALevelOnceItsKeyIsWon) {
  rig::Rig game;
  game.launch();
  game.set("KD_Level_11_1", 1);
  // Level 12 keeps its key in sub-level 2, so a win in 12-1 does not yet pass it over. Both ends
  // of the range are searched, and nullopt means that no key is left in it.
  game.set("KD_Level_12_1", 1);
  EXPECT_EQ(nextLevelWithKey({11, 13}), 12);
  game.set("KD_Level_12_2", 1);
  EXPECT_EQ(nextLevelWithKey({11, 13}), 13);
  EXPECT_EQ(nextLevelWithKey({11, 12}), std::nullopt);
}

TEST(WinRecord, AWinOpensTheNextLevelButNoGateAndAReplayClosesNone) {
  const struct {
    int level, before, after;
  } cases[] = {{9, 9, 10}, {10, 10, 10}, {119, 119, 120}, {120, 120, 120}, {3, 8, 8}};
  rig::Rig game;
  game.launch();
  game.set("KD_Level_4_1", 1);
  for (const auto& c : cases) {
    game.set("KD_Level_Open", c.before);
    recordWin(c.level, 2, 0, false);
    EXPECT_EQ(game.get("KD_Level_Open"), c.after) << "level " << c.level;
  }
}

TEST(WinRecord, CoinsAlwaysCountForTheirTaskAndKeysOnlyWhileItIsOn) {
  rig::Rig game;
  game.launch();
  state.isCoinCNTDT = state.isKeyCNTDT = false;
  recordWin(1, 1, 40, true);
  state.isKeyCNTDT = true;
  recordWin(1, 2, 2, false);
  recordWin(2, 1, 0, true);
  // 40 and 2 coins, though the coin flag is off. Of the two keys just the second came while the
  // key flag was on, but both are in the collection.
  EXPECT_EQ(game.get("DTTotalCoinCNT"), 42);
  EXPECT_EQ(game.get("DTTotalKeyCNT"), 1);
  EXPECT_EQ(game.get("KeyCollection"), 2);
  EXPECT_EQ(game.get("TotalKeyCollection"), 2);
}

TEST(WinRecord, InterstitialsFollowTheThirdWinThenEverySecondOfARun) {
  rig::Rig game;
  // Each call launches the same game again, which starts a new run on the same save.
  const auto adsInRun = [&game](int wins) {
    game.launch();
    std::string ads;
    while (wins-- > 0) ads += countWinForAds() ? 'A' : '-';
    return ads;
  };
  EXPECT_EQ(adsInRun(2), "--");
  // The two wins of the first run do not carry over, so the first ad waits for the third win here.
  // After that the shorter step of two holds in the next run as well.
  EXPECT_EQ(adsInRun(8), "--A-A-A-");
  EXPECT_EQ(adsInRun(2), "-A");
}

}  // namespace
}  // namespace game
