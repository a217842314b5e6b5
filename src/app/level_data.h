// What each sub-level asks of the player, read from the level data's property list. Data that
// breaks the format is a Fault that names the level and the key.
#pragma once

#include <vector>

namespace game {

inline constexpr const char* kLevelDataFile = "Customer_Item_Marlowick.plist";

enum class GoalMode { Coins, Dishes, Hearts };

// One to three item codes of the level's kitchen.
using Order = std::vector<int>;

struct LevelData {
  bool hasKey = false;
  GoalMode goalMode = GoalMode::Coins;
  int goal = 0;
  bool noBurning = false;
  bool noDustbin = false;
  bool noLostCustomer = false;
  bool isTimed = false;
  int seconds = 0;
  std::vector<Order> customers;  // In the order of their arrival.
};

LevelData levelData(int level, int subLevel);
LevelData selectedLevelData();
// Makes it the selected level and hands its rules on to the kitchen.
LevelData selectLevel(int level, int subLevel);

// Reads every level that the file holds, so that broken data shows at the start and not in play.
void checkLevelData();

}  // namespace game
