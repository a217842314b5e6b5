// The campaign's balance, proved by playing it through the real screens.
#include "player/campaign.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text.h"
#include "kitchens/design/kitchen_design.h"
#include "rig/rig.h"

namespace player {
namespace {

#ifdef __SANITIZE_ADDRESS__
// Far enough for a key gate, the kitchens' lessons and a shop tutorial.
constexpr int kLevelsToPlay = 16;
#else
// Every playable level. The tests that need a player to be stopped late in the campaign depend on
// this full length.
constexpr int kLevelsToPlay = game::kLastLevel;
#endif

constexpr double kSlowTapInterval = 1.5;

class Campaign : public testing::Test {
 protected:
  // Launches on each call but keeps the fixture's rig, so a second call in one test goes on from
  // the game that the first one saved.
  std::vector<SubLevelResult> play(const CampaignOptions& options,
                                   double tapInterval = kSteadyTapInterval) {
    rig.launch();
    Hands hands(rig, tapInterval);
    return playCampaign(hands, options);
  }

  rig::Rig rig;
};

// Doubling compares with one half without dividing. By a restaurant's last level more than half of
// its steps, and of their cost, must have been bought; in its first half less than half of the
// cost. For levels 11 to 30 the sum is 41, so 20 is still checked (40) and 21 is not (42).
void expectCoinsToMatter(const SubLevelResult& result) {
  const int level = result.subLevel.level;
  const game::Restaurant& restaurant = game::restaurant(game::RestaurantForLevel(level));
  const Purchases& bought = result.purchases;
  if (level == restaurant.lastLevel) {
    EXPECT_GT(2 * bought.steps, bought.allSteps);
    EXPECT_GT(2 * bought.coins, bought.allCoins);
  } else if (2 * level <= restaurant.firstLevel + restaurant.lastLevel) {
    EXPECT_LT(2 * bought.coins, bought.allCoins);
  }
}

TEST_F(Campaign, ASteadyPlayerWinsEverySubLevelAndCanPayForMostUpgrades) {
  const auto results = play({.lastLevel = kLevelsToPlay});

  // One result for each sub-level, however many attempts it took: 16 levels give 48.
  EXPECT_EQ(results.size(), 3u * kLevelsToPlay);
  for (const SubLevelResult& result : results) {
    const auto& [level, number, goalUnit] = result.subLevel;
    SCOPED_TRACE(engine::format("level %d-%d", level, number));
    EXPECT_TRUE(result.lastAttempt.isWon);
    EXPECT_LE(result.attempts, 3);
    // In game time. A timed level that ends before its clock has run out of customers.
    EXPECT_GT(result.lastAttempt.seconds, std::max(20, game::levelData(level, number).seconds));
    EXPECT_LT(result.lastAttempt.seconds, 165);
    expectCoinsToMatter(result);
  }
  EXPECT_TRUE(rig.ads().shown.empty());
}

TEST_F(Campaign, APlayerWhoBuysNoUpgradesIsStopped) {
  // The shortened campaign may end before such a player is stopped.
  if (kLevelsToPlay < game::kLastLevel) GTEST_SKIP() << "too long under the sanitizers";
  EXPECT_FALSE(play({.buysUpgrades = false}).back().lastAttempt.isWon);
}

TEST_F(Campaign, ASlowPlayerWinsTheFirstFiveLevelsAndIsStoppedLater) {
  // The last result is the sub-level at which the play ended.
  const SubLevelResult last = play({}, kSlowTapInterval).back();
  EXPECT_FALSE(last.lastAttempt.isWon);
  EXPECT_GT(last.subLevel.level, 5);
}

TEST_F(Campaign, GoesOnAfterARestartFromWhereTheSavedGameStands) {
  play({.lastLevel = 4});
  const auto results = play({.lastLevel = 6});
  // Levels 5 and 6 with three sub-levels each. It asserts, since front() and back() need a list
  // that is not empty.
  ASSERT_EQ(results.size(), 6u);
  EXPECT_EQ(results.front().subLevel.level, 5);
  EXPECT_TRUE(results.back().lastAttempt.isWon);
}

TEST(SixthKitchen, CanBeWonBySightOnAWideScreen) {
  rig::Rig rig({.frame = {2400, 1080}});
  // A new game owns nothing of this kitchen.
  const auto& design = game::kitchens::kitchenDesign(6);
  // Gives the kitchen two of each container and station, by the keys that its design names.
  for (const auto& kind : design.containers) rig.set(kind.countKey, 2);
  for (const auto& station : design.stations) rig.set(station.countKey, 2);
  rig.level(game::kLastLevel + 1, 1);
  Hands hands(rig);
  EXPECT_TRUE(playKitchen(hands).isWon);
}

}  // namespace
}  // namespace player
