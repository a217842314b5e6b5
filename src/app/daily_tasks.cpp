/*
 * Keeps the daily tasks in numbered slots of the saved game and their counts in the shared state.
 * The first rollover on a new day resets claims and counters and, from level 15, shuffles the
 * slots. flagTodaysTasks then turns the first three slots into flags, and countForTask adds only
 * where a flag is set, so the rollover must come before the flagging.
 */
#include "app/daily_tasks.h"

namespace game {
namespace {

constexpr int kClaimSlots = 10;

struct TaskState {
  Mirrored SharedState::*counter;
  bool SharedState::*flag;
};

// The rows must follow the numbers of DailyTask, since stateOf takes the number minus 1:
// Customers, 1, is row 0 and Coins, 8, is row 7.
constexpr TaskState kTasks[kTaskSlots] = {
    {&SharedState::DTTotalServeCustomer, &SharedState::isServeCustomerDT},
    {&SharedState::DTTotalKeyCNT, &SharedState::isKeyCNTDT},
    {&SharedState::DTTotalDishCNT, &SharedState::isDishCNTDT},
    {&SharedState::DTTotalTipsCNT, &SharedState::isTipsCNTDT},
    {&SharedState::DTTotalComboCNT, &SharedState::isComboCNTDT},
    {&SharedState::DTTotalBoosterCNT, &SharedState::isBoosterCNTDT},
    {&SharedState::DTTotalCupCakeCNT, &SharedState::isCupcakeCNTDT},
    {&SharedState::DTTotalCoinCNT, &SharedState::isCoinCNTDT},
};

const TaskState& stateOf(DailyTask task) { return kTasks[static_cast<int>(task) - 1]; }

}  // namespace

std::string taskSlotKey(int slot) { return format("DCArray_%d", slot); }
std::string taskClaimedKey(int slot) { return format("DCUnLock_%d", slot); }

std::optional<DailyTask> taskInSlot(int slot) {
  const int id = savedInt(taskSlotKey(slot));
  // The range check keeps a stray number away from stateOf, which indexes kTasks unchecked.
  return id >= 1 && id <= kTaskSlots ? std::optional(static_cast<DailyTask>(id)) : std::nullopt;
}

Mirrored& taskCounter(DailyTask task) { return state.*stateOf(task).counter; }
bool& taskFlag(DailyTask task) { return state.*stateOf(task).flag; }

void countForTask(DailyTask task, int amount) {
  if (taskFlag(task)) taskCounter(task).add(amount);
}

void dealDailyTasks() {
  int slot = 0;
  for (const int id : dice().permutation(kTaskSlots)) saveInt(taskSlotKey(++slot), id);
}

void flagTodaysTasks() {
  if (openedLevel() < kDailyTasksLevel) return;
  for (int slot = 1; slot <= kTasksADay; ++slot) {
    if (const auto task = taskInSlot(slot)) taskFlag(*task) = true;
  }
}

void rollDailyTasksOver() {
  const int today = wallClock().dayOfMonth();
  if (savedInt("DCTodayDate") == today) return;
  for (int slot = 1; slot <= kClaimSlots; ++slot) saveBool(taskClaimedKey(slot), false);
  for (const TaskState& task : kTasks) (state.*task.counter).set(0);
  saveBool("GiftBoxOpen", false);
  saveInt("DCTodayDate", today);
  addToSaved("DCCounter", 1);
  // The date is already saved by now, so a player who reaches level 15 later the same day gets no
  // deal from here until the date changes.
  if (openedLevel() >= kDailyTasksLevel) dealDailyTasks();
}

}  // namespace game
