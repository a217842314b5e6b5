/*
 * Checks what entering the world map opens, clears and hands out. Each test sets the date, the
 * saved progress or the flags in the shared state, enters the map, and looks at the outermost
 * popup or at the saved keys. Entries build on one another within a test, because a reward given
 * or a flag used up in one decides what the next one shows.
 */
#include "app/daily_tasks.h"
#include "map_fixture.h"

namespace game {
namespace {

class MapEntry : public MapFixture {
 protected:
  // The day of the reward that an entry on that date gives; 0 for none.
  int rewardOn(const std::string& date) {
    game.clock().set(date + "T09:00:00");
    enterMap();
    // The day is read just when the reward popup is up; the saved day stays after an entry without
    // a reward and would otherwise pass for a new one.
    return popup() == "DailyReware_Popup" ? game.get("DailyRewardDay") : 0;
  }
};

TEST_F(MapEntry, TheDailyRewardStartsAtLevelThreeAndStepsOnceOnEachNewDay) {
  state.SelectedLevel = 2;
  EXPECT_EQ(rewardOn("2026-03-05"), 0);
  state.SelectedLevel = 3;
  const std::pair<std::string, int> entries[] = {
      {"2026-03-05", 1}, {"2026-03-05", 0}, {"2026-04-05", 0}, {"2026-04-06", 2},
      {"2026-04-27", 3}, {"2026-04-28", 4}, {"2026-04-29", 5}, {"2026-04-30", 1}};
  for (const auto& [date, day] : entries) EXPECT_EQ(rewardOn(date), day) << date;
}

TEST_F(MapEntry, OpensOneThingAndLeavesTheRestForLaterEntries) {
  game.set("KD_Level_Open", 31);
  state.isLevelCompleted = state.isPlayAreaFullyCompleted = true;
  state.WhichPlayAreaFullyCompleted = 3;
  // This is the order of precedence. Everything is due from the start, each entry opens one popup
  // and uses it up, and the fourth finds the map bare.
  for (const char* expected :
       {"DailyReware_Popup", "PlayArea_Done_Popup", "MainLevelScreen_Popup_3", ""}) {
    enterMap();
    EXPECT_EQ(popup(), expected);
  }
}

TEST_F(MapEntry, ReopensTheHubOfTheLevelJustWon) {
  reachLevel(121);
  // Pairs on either side of a border, 10 with 11 and 60 with 61, catch a range that is off by one.
  // Level 121 reopens no hub.
  const std::pair<int, std::string> hubs[] = {
      {10, "MainLevelScreen_Popup"},    {11, "MainLevelScreen_Popup_2"},
      {60, "MainLevelScreen_Popup_3"},  {61, "MainLevelScreen_Popup_4"},
      {120, "MainLevelScreen_Popup_5"}, {121, ""}};
  for (const auto& [level, hub] : hubs) {
    state.SelectedLevel = level;
    state.isLevelCompleted = true;
    enterMap();
    EXPECT_EQ(popup(), hub);
  }
}

TEST_F(MapEntry, ClearsTheLastLevelsBoostersAndRules) {
  const std::vector<bool*> flags = {&state.BurnproofUse,   &state.InstantCookUse,
                                    &state.DoubleMoneyUse, &state.isBurnLevel,
                                    &state.isDustbinLevel, &state.DontLoseCustomer};
  for (bool* flag : flags) *flag = true;
  enterMap();
  EXPECT_THAT(flags, testing::Each(testing::Pointee(false)));
}

TEST_F(MapEntry, GivesTheFirstDailyTasksOnceAtLevelFifteen) {
  reachLevel(14);
  enterMap();
  EXPECT_FALSE(taskInSlot(1));

  reachLevel(15);
  game.set("DCArray_4", 7);
  enterMap();
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    // Slots 1 to 3 get tasks 1 to 3 and the others are emptied, so the 7 put into slot 4 must be
    // gone.
    EXPECT_EQ(game.get(taskSlotKey(slot)), slot <= 3 ? slot : 0);
    EXPECT_EQ(taskFlag(static_cast<DailyTask>(slot)), slot <= 3);
  }

  // A later entry must leave the slots as they are and not put the first task back.
  game.set("DCArray_1", 8);
  enterMap();
  EXPECT_EQ(taskInSlot(1), DailyTask::Coins);
}

}  // namespace
}  // namespace game
