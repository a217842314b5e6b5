// What the shipped level data must keep to, whoever tunes it.
#include <gmock/gmock.h>

#include <algorithm>

#include "app/key_sub_levels.h"
#include "app/saved_game.h"
#include "engine/text.h"
#include "kitchens/design/recipes.h"
#include "rig/rig.h"

namespace game {
namespace {

using namespace kitchens;
using testing::Contains;
using testing::IsSubsetOf;
using testing::IsSupersetOf;

// Keeps repeats, so that it can tell how often a dish is ordered; menuOf drops them.
std::vector<int> dishesOrdered(const LevelData& data) {
  std::vector<int> codes;
  for (const Order& order : data.customers) codes.insert(codes.end(), order.begin(), order.end());
  return codes;
}

std::set<int> menuOf(const LevelData& data) {
  const std::vector<int> codes = dishesOrdered(data);
  return {codes.begin(), codes.end()};
}

// Each flag adds 0 or 1, so this is the number of rules in force, from 0 to 3.
int rulesOf(const LevelData& data) { return data.noBurning + data.noDustbin + data.noLostCustomer; }

class LevelDesign : public testing::Test {
 protected:
  // The launch reads the level file, so it comes before any use of levelData.
  LevelDesign() { rig.launch(); }

  // Goes in the order of play, 1-1, 1-2 and so on, which the check that goals take turns relies
  // on.
  static void forEachSubLevel(const std::function<void(int, int, const LevelData&)>& check) {
    for (int level = 1; level <= kLastLevel; ++level) {
      for (int subLevel = 1; subLevel <= kSubLevels; ++subLevel) {
        SCOPED_TRACE(engine::format("level %d-%d", level, subLevel));
        check(level, subLevel, levelData(level, subLevel));
      }
    }
  }

  rig::Rig rig;
};

TEST_F(LevelDesign, EverySubLevelCanBeCookedAndHasItsKeyWhereTheListShowsIt) {
  forEachSubLevel([](int level, int subLevel, const LevelData& data) {
    // An equality, so it also forbids a key in the other sub-levels.
    EXPECT_EQ(data.hasKey, subLevel == keySubLevel(level));
    EXPECT_GE(data.customers.size(), 3u);
    EXPECT_LE(data.customers.size(), 29u);
    const KitchenDesign& kitchen = kitchenDesign(RestaurantForLevel(level));
    EXPECT_THAT(menuOf(data), IsSubsetOf(codesCookableIn(kitchen, level)));
  });
}

TEST_F(LevelDesign, ANewDishIsOrderedAtOnceAndThenInMostLevels) {
  for (int index = 1; index <= kPlayableRestaurants; ++index) {
    const KitchenDesign& kitchen = kitchenDesign(index);
    std::set<PictureName> seen;
    for (const Dish& dish : kitchen.dishes) {
      if (!seen.insert(dish.picture).second) continue;  // A second code for the same dish.
      SCOPED_TRACE(dish.picture);
      // A recipe may be open from a level before the restaurant's own first one; the dish is then
      // new at the restaurant's first level.
      const int first = std::max(restaurant(index).firstLevel, recipeFor(kitchen, dish).firstLevel);
      EXPECT_THAT(dishesOrdered(levelData(first, 1)), Contains(dish.code).Times(testing::Ge(2)));
      int lead = 0;
      for (int level = first; level <= restaurant(index).lastLevel; ++level) {
        // Each level votes for or against the dish, by its first sub-level. Three levels with it
        // and two without give 1, which passes; two and two give 0, which does not.
        lead += menuOf(levelData(level, 1)).contains(dish.code) ? 1 : -1;
      }
      EXPECT_GT(lead, 0);
    }
  }
}

TEST_F(LevelDesign, LaterSubLevelsAskMoreAndGoalsTakeTurns) {
  std::optional<GoalMode> lastMode;
  forEachSubLevel([&](int level, int subLevel, const LevelData& data) {
    // Stores this goal and compares the one before it, across the borders of levels too. The empty
    // optional differs from every goal, so the first sub-level passes. This must stay above the
    // return below, or first sub-levels would drop out of the chain.
    EXPECT_NE(std::exchange(lastMode, data.goalMode), data.goalMode);
    if (subLevel == 1) return;
    const LevelData first = levelData(level, 1);
    // Both later sub-levels are measured against the first, not against each other.
    EXPECT_GT(data.customers.size(), first.customers.size());
    EXPECT_GT(dishesOrdered(data).size(), dishesOrdered(first).size());
  });
}

TEST_F(LevelDesign, RulesComeSinglyFromTheSecondRestaurantAndClocksFromTheThird) {
  std::set<int> withRules;
  std::set<int> withClocks;
  forEachSubLevel([&](int level, int, const LevelData& data) {
    EXPECT_LE(rulesOf(data), 1);
    if (rulesOf(data) > 0) withRules.insert(RestaurantForLevel(level));
    if (data.isTimed) withClocks.insert(RestaurantForLevel(level));
  });
  // The sets must match exactly: each restaurant listed has at least one such sub-level, and the
  // others have none.
  EXPECT_EQ(withRules, (std::set{2, 3, 4, 5}));
  EXPECT_EQ(withClocks, (std::set{3, 4, 5}));
}

TEST_F(LevelDesign, LessonsFindTheCustomersTheyCookForAndNoRuleOrClock) {
  // For each level, the orders that its first customers must bring, in turn. An empty list asks
  // only for the absence of rules and clocks and for five customers.
  const std::map<int, std::vector<Order>> firstOrders{
      {1, {{1}, {6}}}, {3, {{2}}},  {5, {{3}}}, {7, {{4}}}, {8, {{5}}},         {11, {{2}, {1}}},
      {12, {}},        {13, {{5}}}, {14, {}},   {20, {}},   {31, {{1}, {5, 9}}}};
  for (const auto& [level, orders] : firstOrders) {
    SCOPED_TRACE(level);
    LevelData data = levelData(level, 1);
    EXPECT_EQ(rulesOf(data), 0);
    EXPECT_FALSE(data.isTimed);
    EXPECT_GE(data.customers.size(), 5u);
    // Works on a copy, and after the count has been checked. At level 1 two customers are kept and
    // must order {1} and {6}; those after them are free.
    data.customers.resize(orders.size());
    EXPECT_EQ(data.customers, orders);
  }
}

TEST_F(LevelDesign, TheSixthKitchenHasADishesLevelWithoutAKey) {
  const LevelData data = levelData(kLastLevel + 1, 1);
  EXPECT_EQ(data.goalMode, GoalMode::Dishes);
  EXPECT_FALSE(data.hasKey);
  EXPECT_THAT(codesCookableIn(kitchenDesign(6), kLastLevel + 1), IsSupersetOf(menuOf(data)));
}

}  // namespace
}  // namespace game
