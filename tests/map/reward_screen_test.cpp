/*
 * Checks the gift screen, which trades ten keys for the next level and a booster and then leads
 * back to the map. openGift() saves the level and the keys, builds the screen in an empty scene
 * and taps the gift open; leave() taps once more and waits until the map takes input. The tests
 * then read the saved counters, the boosters and the popup that follows.
 */
#include "app/routes.h"
#include "map_fixture.h"

namespace game {
namespace {

class KeyReward : public MapFixture {
 protected:
  void openGift(int level, int keys) {
    reachLevel(level);
    game.set("KeyCollection", keys);
    game.emptyScene().add(routes.rewardScreen());
    game.wait(kInputBack);
    game.tap(kScreenCentre);
    game.wait(0.3);
  }

  // The flight that this tap starts ends about 0.5 s later, and the map then needs its own time
  // before it takes input.
  void leave() {
    game.tap(kScreenCentre);
    game.wait(0.5 + kInputBack);
  }
};

TEST_F(KeyReward, SpendsTenKeysAndLeadsToWhatTheyOpened) {
  struct Case {
    int level, keys;
    int levelAfter, keysAfter;
    std::string popup;
  };
  // Ten or more keys at a gate open one level and empty the counter: 12 keys at level 20 give
  // level 21 and 0 keys, not 2. Nine keys change nothing.
  const Case cases[] = {
      {10, 10, 11, 0, "PlayArea_Done_Popup"},
      {20, 12, 21, 0, "MainLevelScreen_Popup_2"},
      {20, 9, 20, 9, "MainLevelScreen_Popup_2"},
      // The daily gift at a restaurant's first level celebrates nothing.
      {31, 0, 31, 0, "MainLevelScreen_Popup_3"},
      {121, 0, 121, 0, ""},
  };
  game.set("TotalKeyCollection", 20);
  for (const Case& each : cases) {
    SCOPED_TRACE(format("%d keys at level %d", each.keys, each.level));
    openGift(each.level, each.keys);
    EXPECT_EQ(game.get("KD_Level_Open"), each.levelAfter);
    EXPECT_EQ(game.get("KeyCollection"), each.keysAfter);
    leave();
    EXPECT_EQ(game.layers().at(0), "MainLevelScreen");
    EXPECT_EQ(popup(), each.popup);
  }
  // Spending leaves the lifetime count alone. The second world stays shut because no case spends
  // keys at level 120.
  EXPECT_EQ(game.get("TotalKeyCollection"), 20);
  EXPECT_EQ(game.get("Second_World_UnLock"), 0);
}

TEST_F(KeyReward, EachTapDuringTheFlightSendsTheGiftOffOnceMoreAndTheFirstFlightLeaves) {
  openGift(20, 9);
  const auto giftAt = [&] {
    return game.find("SS_Icon_Item1.png").value_or(rig::Shown{}).centre();
  };
  const Vec2 start = giftAt();
  game.tap(kScreenCentre);
  game.wait(0.1);
  const float oneFlight = giftAt().y - start.y;
  game.tap(kScreenCentre);
  game.wait(0.1);
  // Flights add up: if one moves the gift by d in 0.1 s, two running together move it by 2d in the
  // next 0.1 s.
  EXPECT_NEAR(giftAt().y - start.y - oneFlight, 2 * oneFlight, 0.5f);
  // This is 0.45 s after the first tap, and the screen is still there. At 0.55 s it has gone,
  // though the second flight is then only 0.45 s old.
  game.wait(0.25);
  EXPECT_THAT(game.layers(), Contains("RewardScreen"));
  game.wait(0.1);
  EXPECT_EQ(game.layers().at(0), "MainLevelScreen");
}

TEST_F(KeyReward, GrantsTheOneBoosterItShowsFromAPoolThatGrows) {
  const std::string keys[] = {"TotalAddCustomerBooster",     "TotalAddTimeBooster",
                              "TotalAddSecondChanceBooster", "TotalInstantCookBooster",
                              "TotalBurnProofBooster",       "TotalPaisaDoubleBooster",
                              "TotalInstaServeBooster",      "TotalMagicDishBooster"};
  // The pool is the first 3, 5 or 8 boosters. Were all eight equally likely, sixty draws would
  // miss a given one with a chance of (7/8)^60, about 0.03%.
  for (const auto& [gate, pool] : std::map<int, int>{{10, 3}, {20, 5}, {30, 8}}) {
    SCOPED_TRACE(gate);
    std::set<int> drawn;
    for (int draw = 0; draw < 60; ++draw) {
      for (const std::string& key : keys) game.set(key, 2);
      openGift(gate, 10);
      for (int number = 1; number <= 8; ++number) {
        const bool isShown = game.shows(format("SS_Icon_Item%d.png", number));
        // Each count starts at 2, so a pictured booster must read 3 and the others still 2.
        ASSERT_EQ(game.get(keys[number - 1]), isShown ? 3 : 2);
        if (isShown) drawn.insert(number);
      }
    }
    EXPECT_THAT(drawn, testing::AllOf(testing::SizeIs(pool), testing::Each(testing::Le(pool))));
  }
}

TEST_F(KeyReward, KeepsItsShapeOverTheZoomedLevelList) {
  const auto raysShape = [this] {
    const Box box = game.find("RS_Rays.png").value().box;
    return box.width() / box.height();
  };
  openGift(10, 0);
  EXPECT_NEAR(raysShape(), state.Scale_XY, 0.01);

  // The second measurement opens the screen from the gift box, on top of the level list, and
  // expects the same ratio of width to height.
  game.set("KeyCollection", 10);
  enterMap();
  tapAndWait("MLS_Level_1.png");
  tapAndWait("LS_GiftBox.png");
  EXPECT_NEAR(raysShape(), state.Scale_XY, 0.01);
}

TEST_F(KeyReward, ClaimingANewRestaurantOpensItOnTheMap) {
  openGift(30, 10);
  leave();
  EXPECT_THAT(game.takeSounds(), ElementsAre("level_change.wav"));
  game.tap("PAD_Claim.png");
  EXPECT_EQ(popup(), "");
  // The popup goes at once, but the third restaurant keeps its locked picture at 0.9 s and can be
  // opened at 1 s.
  game.wait(0.9);
  EXPECT_TRUE(game.shows("MLS_Level_Blur_3.png"));
  game.wait(0.1);
  game.tap("MLS_Level_3.png");
  EXPECT_EQ(popup(), "MainLevelScreen_Popup_3");
}

TEST_F(KeyReward, TheMapStaysInUseAfterTheLastGateAndAfterARestart) {
  openGift(120, 10);
  EXPECT_EQ(game.get("Second_World_UnLock"), 1);
  leave();
  EXPECT_TRUE(game.shows("PAD_Popup2.png"));
  game.takeSounds();
  game.tap("PAD_Claim.png");
  EXPECT_THAT(game.takeSounds(), ElementsAre("tap button.mp3"));
  game.tap("MLS_Level_5.png");
  EXPECT_EQ(popup(), "MainLevelScreen_Popup_5");

  game.launch();
  game.wait(5 + kInputBack);
  game.tap("MLS_Level_4.png");
  EXPECT_EQ(popup(), "MainLevelScreen_Popup_4");
}

}  // namespace
}  // namespace game
