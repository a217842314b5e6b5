/*
 * Drives the game through its own screens, as a player would, but writes the save directly between
 * the first level and the rest, so that the later kitchens are reached without playing up to them.
 * Hands does the tapping and the navigator finds the way between hubs and levels, both on the same
 * game. The order matters: the first level is played on the save as it was found, and only then is
 * progress filled in.
 */
#include "bench/tour.h"

#include "app/restaurants.h"
#include "app/saved_game.h"
#include "kitchens/design/kitchen_design.h"
#include "levels/pre_level_boosters.h"
#include "player/campaign.h"
#include "upgrades/upgrade_table.h"

namespace bench {
namespace {

using namespace game;
using player::Tab;

constexpr double kBriskTapInterval = 0.25;

// A win in the very last one would set off for the next restaurant.
int lateLevel(int index) { return restaurant(index).lastLevel - 1; }

// Opens each item's lock, where it has one, and saves the last value of each of its ladders. A
// ladder must have at least one value, as back() needs one.
void buyEverything(const UpgradeTable& table) {
  for (const UpgradeItem& item : table.items) {
    if (item.lock) saveBool(item.lock->key, true);
    for (const Ladder& ladder : item.ladders) saveInt(ladder.key, ladder.values.back());
  }
}

void winAllButTheLateLevels() {
  saveInt("KD_Level_Open", kLastLevel);
  for (int level = 1; level < kLastLevel; ++level) {
    for (int subLevel = 1; subLevel <= kSubLevels; ++subLevel) {
      // Written as false for the late levels, so that each is still there to be won: in a
      // restaurant that ends at level 24, level 23 stays open. The very last level of the game is
      // not written at all.
      saveBool(completionKey(level, subLevel), level != lateLevel(RestaurantForLevel(level)));
    }
  }
  for (const PreLevelBooster& booster : kPreLevelBoosters) saveBool(booster.unlockKey, true);
  for (int index = 1; index <= kPlayableRestaurants; ++index) {
    for (const auto& unlock : kitchens::kitchenDesign(index).unlocks) saveBool(unlock.key, true);
    buyEverything(upgradeTable(index, UpgradeKind::Ingredients));
    buyEverything(upgradeTable(index, UpgradeKind::Equipment));
  }
}

}  // namespace

void playTour(rig::Controls& game) {
  player::Hands hands(game, kBriskTapInterval);
  player::Navigator navigator(hands);
  const auto play = [&](int level) {
    navigator.openHub(RestaurantForLevel(level), Tab::Levels);
    navigator.select(level);
    navigator.startSelected();
    // The attempt counts the plays, so with a limit of 3 a level is played three times with two
    // retries between, and the third loss throws.
    for (int attempt = 1; !player::playKitchen(hands).isWon; ++attempt) {
      if (attempt == player::kMostAttempts) throw player::DeadEnd(format("lost level %d", level));
      navigator.retryAfterLoss();
    }
  };
  // Before the save is filled in, or the first level would be played with everything bought.
  play(1);
  winAllButTheLateLevels();
  for (int index = 1; index <= kPlayableRestaurants; ++index) {
    // The two upgrade tabs are opened here; play() opens the third, the levels, on its way to the
    // kitchen.
    navigator.openHub(index, Tab::Ingredients);
    navigator.openHub(index, Tab::Equipment);
    play(lateLevel(index));
  }
  navigator.openHub(kPlayableRestaurants, Tab::Levels);
}

}  // namespace bench
