/*
 * Runs the bookkeeping of an entry to the map: it resets level flags, moves the daily reward on,
 * picks one greeting and fills the first task slots. The greeting flags live in the shared state
 * and are cleared as they are reported.
 */
#include "map/map_entry.h"

#include <utility>

#include "app/daily_tasks.h"

namespace game {
namespace {

constexpr int kFirstRewardLevel = 3;
constexpr int kRewardDays = 5;

bool hasDailyRewardStarted() { return savedBool("DailyRewardFirstTime"); }

// One step on each new day of the month, however many days were missed.
bool advanceDailyReward() {
  const int today = wallClock().dayOfMonth();
  int day = 1;
  if (hasDailyRewardStarted()) {
    if (savedInt("DailyRewardDate") == today) return false;
    // After the fifth day the cycle restarts: a saved 4 gives 5, but a saved 5 leaves day at 1.
    if (const int last = savedInt("DailyRewardDay"); last < kRewardDays) day = last + 1;
  } else {
    if (state.SelectedLevel < kFirstRewardLevel) return false;
    saveBool("DailyRewardFirstTime", true);
  }
  saveInt("DailyRewardDay", day);
  saveInt("DailyRewardDate", today);
  return true;
}

}  // namespace

void resetForMapEntry() {
  state.BurnproofUse = state.InstantCookUse = state.DoubleMoneyUse = false;
  state.isBurnLevel = state.isDustbinLevel = state.DontLoseCustomer = false;
  state.SelectedWorld = 1;
}

Greeting takeDueGreeting() {
  if (advanceDailyReward()) return Greeting::DailyReward;
  // The order of the operands matters: until the daily reward has started, the flag is not cleared
  // and the celebration stays pending.
  if (hasDailyRewardStarted() && std::exchange(state.isPlayAreaFullyCompleted, false)) {
    return Greeting::RestaurantFinished;
  }
  return std::exchange(state.isLevelCompleted, false) ? Greeting::Hub : Greeting::None;
}

void DailyTaskInit() {
  if (savedBool("FirstTimeLaunchDT") || openedLevel() < kDailyTasksLevel) return;
  saveBool("FirstTimeLaunchDT", true);
  for (int slot = 1; slot <= kTaskSlots; ++slot) {
    // Slot 1 gets task 1 and so on; slots past the daily number get 0.
    saveInt(taskSlotKey(slot), slot <= kTasksADay ? slot : 0);
  }
  flagTodaysTasks();
}

}  // namespace game
