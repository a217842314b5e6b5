/*
 * Makes up a save for a random stage of the game, and can spoil its values afterwards. The opened
 * level is drawn first, and progress, possessions, daily state, lessons and upgrades are all
 * fitted to it. They fill one map, in which a key not yet set reads as 0. Upgrades come last for
 * each restaurant, because they look up their locks in that map, and a lock that nobody has set
 * counts as closed.
 */
#include "monkey/saves.h"

#include <climits>

#include "app/daily_tasks.h"
#include "app/key_sub_levels.h"
#include "kitchens/design/kitchen_design.h"
#include "levels/pre_level_boosters.h"
#include "upgrades/upgrade_table.h"

namespace monkey {
namespace {

using namespace game;

constexpr const char* kOpenedLevel = "KD_Level_Open";
constexpr int kPlenty = 5000;

// Half of the time it is one at which something is taught or a gate stands.
int someOpenedLevel(Chance& chance) {
  if (chance.oneIn(2)) return chance.between(1, kLastLevel);
  if (chance.oneIn(2)) return chance.between(1, restaurant(2).lastLevel);
  const Restaurant& some = restaurant(chance.between(1, kPlayableRestaurants));
  // The last level stands twice, so half of these draws fall on it, where the gate is.
  return chance.among({some.firstLevel, some.lastLevel, some.lastLevel, some.lastLevel + 1});
}

void addProgress(Save& save, int opened, Chance& chance) {
  // The division drops the remainder, giving the first level of the opened level's block. With
  // blocks of 5, level 12 would give 11 / 5 * 5 + 1 = 11, and level 10 would give 6.
  const int blockStart = (opened - 1) / kLevelsInBlock * kLevelsInBlock + 1;
  const bool isThorough = chance.oneIn(2);
  save[kOpenedLevel] = opened;
  save["Second_World_UnLock"] = opened > kLastLevel;
  for (int level = 1; level <= std::min(opened, kLastLevel); ++level) {
    // Levels of earlier blocks are won at least as far as the key, since the gates behind the
    // player took keys. In the present block that holds only for a thorough player; others may
    // have won a single sub-level.
    int won = chance.between(level < blockStart || isThorough ? keySubLevel(level) : 1, kSubLevels);
    // A win opens the next level at once, except at a gate.
    if (level == opened && (level % kLevelsInBlock != 0 || chance.oneIn(3))) won = 0;
    for (int subLevel = 1; subLevel <= won; ++subLevel) save[completionKey(level, subLevel)] = 1;
    if (won < keySubLevel(level)) continue;
    // The total counts the keys of all levels, KeyCollection only those of the present block.
    ++save["TotalKeyCollection"];
    if (level >= blockStart) ++save["KeyCollection"];
  }
}

void addWhatIsLearnt(Save& save, int opened, int number) {
  const kitchens::KitchenDesign& kitchen = kitchens::kitchenDesign(number);
  // With |= a key that another restaurant has already turned on stays on.
  for (const kitchens::Unlock& unlock : kitchen.unlocks) save[unlock.key] |= unlock.level < opened;
  const auto& lessons = kitchen.guidance.lessons;
  const auto first = std::ranges::find(lessons, kitchens::kFirstVisit, &kitchens::Lesson::stage);
  const bool isTaught = opened > restaurant(number).firstLevel && first != lessons.end();
  // Past the restaurant's first level, the stage is the one its first lesson leads to. Otherwise,
  // or if there is no such lesson, the first visit is still to come.
  save[kitchen.guidance.stageKey] = isTaught ? first->stageWhenDone : kitchens::kFirstVisit;
}

void addUpgrades(Save& save, const UpgradeTable& table, bool hasBought, Chance& chance) {
  for (const UpgradeItem& item : table.items) {
    const bool isOpen = hasBought && (!item.lock || save[std::string(item.lock->key)]);
    // Rung 0 is the item as it comes and each price leads one rung up, so a ladder needs one value
    // more than there are prices: 3 prices, rungs 0 to 3, 4 values. All ladders of an item stand
    // on the same rung.
    const int rung = isOpen ? chance.between(0, static_cast<int>(item.prices.size())) : 0;
    for (const Ladder& ladder : item.ladders) save[std::string(ladder.key)] = ladder.values[rung];
  }
}

void addPossessions(Save& save, int opened, Chance& chance) {
  const bool isRich = chance.oneIn(2);
  for (const char* key : kPossessions) {
    // addProgress has counted these keys from the levels won, and a random number would contradict
    // them.
    if (key == std::string_view("KeyCollection")) continue;
    save[key] = isRich ? chance.between(0, kPlenty) : chance.among({0, 0, 1, 3, 49, 50, 150});
  }
  for (const PreLevelBooster& booster : kPreLevelBoosters) {
    save[std::string(booster.unlockKey)] = opened > booster.tutorialLevel;
  }
  // Early for some, so that even a monkey wins in the first kitchen.
  const bool hasPlayBoosters = opened > restaurant(2).lastLevel || chance.oneIn(2);
  for (const char* key : {"LoliPopBooster_UnLock", "TotalMagicDishUnLock", "InstantServeUnLock"}) {
    save[key] = hasPlayBoosters;
  }
}

// Day 10 is the day on which every outing begins.
void addDailyState(Save& save, int opened, Chance& chance) {
  for (const char* key : {"DailyRewardDate", "DCTodayDate", "AGDate"}) {
    // So each date is either the day before the outing or the day itself.
    save[key] = chance.between(9, 10);
  }
  for (const char* key : {"AGHours", "AGMinutes", "AGSeconds"}) save[key] = chance.between(9, 11);
  save["DailyRewardFirstTime"] = opened > 3;
  save["DailyRewardDay"] = chance.between(1, 5);
  save["DCCounter"] = chance.between(1, 30);
  save["FirstTimeLaunchDT"] = opened > kDailyTasksLevel;
  // Up to this level no task is put in a slot, and the slots stay as after a first launch.
  if (opened <= kDailyTasksLevel) return;
  int slot = 0;
  // A permutation holds no task twice, so each slot, counted from 1, gets a different one.
  for (const int task : chance.permutation(kTaskSlots)) {
    save[taskSlotKey(++slot)] = task;
    save[std::string(taskCounter(static_cast<DailyTask>(task)).key())] =
        chance.among({0, 3, kPlenty, kPlenty});
  }
}

}  // namespace

Save saveAtSomeStage(Chance& chance) {
  Save save;
  const int opened = someOpenedLevel(chance);
  addProgress(save, opened, chance);
  addPossessions(save, opened, chance);
  addDailyState(save, opened, chance);
  for (int number = 1; number <= kPlayableRestaurants; ++number) {
    addWhatIsLearnt(save, opened, number);
    // Nothing is bought where the player has not got past the first level, nor in a quarter of the
    // other restaurants. Their items are still written, at rung 0.
    const bool hasBought = opened > restaurant(number).firstLevel && !chance.oneIn(4);
    for (const UpgradeKind kind : {UpgradeKind::Ingredients, UpgradeKind::Equipment}) {
      addUpgrades(save, upgradeTable(number, kind), hasBought, chance);
    }
  }
  return save;
}

void makeAbsurd(Save& save, Chance& chance) {
  // Drawn once for the whole save, so that some saves have half of their values replaced and
  // others about one in 30.
  const int rarity = chance.among({2, 8, 30});
  for (auto& [key, value] : save) {
    // With the opened level there is no stage left, so it is spared more often.
    if (!chance.oneIn(key == kOpenedLevel ? 8 : rarity)) continue;
    value = chance.among({INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1, 1'000'000, -1, -7, 0,
                          value + 1, value - 1, chance.between(-200, 600)});
  }
}

}  // namespace monkey
