// The daily tasks as all rooms see them: eight kinds in eight slots, of which the first three are
// today's. Play counts towards a task only while it is one of today's.
#pragma once

#include <string>

#include "app/shared_state.h"

namespace game {

// The numbers are those in the saved game.
enum class DailyTask { Customers = 1, Keys, Dishes, Tips, Combos, Boosters, Donuts, Coins };

inline constexpr int kTaskSlots = 8;
inline constexpr int kTasksADay = 3;
inline constexpr int kDailyTasksLevel = 15;  // The opened level from which there are tasks.

std::string taskSlotKey(int slot);
std::string taskClaimedKey(int slot);
// Nothing when the slot holds no task's number.
std::optional<DailyTask> taskInSlot(int slot);

Mirrored& taskCounter(DailyTask task);
bool& taskFlag(DailyTask task);
// Adds to the task's counter if its flag is set.
void countForTask(DailyTask task, int amount = 1);

// Fills the slots with the eight tasks in random order.
void dealDailyTasks();
// Sets the flags of the tasks in the first three slots, and clears none.
void flagTodaysTasks();
// On a new day of the month: clears claims and counters, and deals anew.
void rollDailyTasksOver();

}  // namespace game
