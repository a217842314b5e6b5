// The road of a level through the whole game, from a fresh save and by taps alone.
#include "map_fixture.h"
#include "player/campaign.h"
#include "player/kitchen_player.h"
#include "player/navigator.h"

namespace game {
namespace {

class Road : public MapFixture {
 protected:
  // Then lets the layer finish opening.
  void await(std::string_view layer, double mostSeconds) {
    // Looks again and again, idling a turn each time, with mostSeconds as the limit. The name is
    // formatted through data(), so it must end in a null character, as the literals passed here
    // do.
    hands.repeatUntilDone(format("reach %s", layer.data()), mostSeconds, [&](const auto& glance) {
      hands.idle();
      return glance.hasLayer(layer);
    });
    game.wait(kInputBack);
  }

  // A failed ASSERT_TRUE ends only this helper, so the calling test still runs its next lines.
  void start(int level) {
    navigator.openHub(1, player::Tab::Levels);
    ASSERT_TRUE(navigator.select(level));
    navigator.startSelected();
  }

  // The wait lets the completion popup finish opening, because the tests tap its buttons straight
  // afterwards.
  void winWhatIsRunning() {
    ASSERT_TRUE(player::playKitchen(hands).isWon);
    game.wait(2.2);
  }

  void serveNobodyUntilTheOffer() {
    game.wait(5);
    EXPECT_THAT(game.layers(), ElementsAre("PlayArea_1"));
    EXPECT_TRUE(game.isInputOn());
    await("ExtraCustomer_Popup", 300);
  }

  // Members are built in the order of declaration, so hands must stand before the navigator that
  // is made from it.
  player::Hands hands{game};
  player::Navigator navigator{hands};
};

TEST_F(Road, LeadsFromTheSplashThroughAFirstWinBackToTheHub) {
  EXPECT_THAT(game.layers(), ElementsAre("MainScreen"));
  game.wait(5 + kInputBack);
  tapAndWait("MLS_Level_1.png");
  EXPECT_TRUE(game.showsText("Level 1-1"));
  tapAndWait("MLS_PlayBtn.png");
  EXPECT_THAT(game.layers(), ElementsAre("Loading_Screen"));
  await("PlayArea_1", 4);
  winWhatIsRunning();

  // The winnings depend on how the kitchen was played, so they are read from the state and added
  // to the 200 coins of a fresh save.
  const int coins = state.CurrentViewCoin;
  ASSERT_GT(coins, 0);
  EXPECT_EQ(game.get("TotalCoin"), 200 + coins);
  for (const char* key : {"KD_Level_1_1", "TotalRuby", "KeyCollection", "TotalKeyCollection"}) {
    EXPECT_EQ(game.get(key), 1) << key;
  }

  tapAndWait("LCS_GreatBtn.png");
  EXPECT_THAT(game.layers(),
              ElementsAre("MainLevelScreen", "MainLevelScreen_Popup", "LevelScreen_Popup_1"));
  EXPECT_TRUE(game.showsText("Level 2-1"));
  EXPECT_TRUE(game.showsText(std::to_string(200 + coins)));
}

TEST_F(Road, AVideoThatFailedCanBeTriedAgainAndDoublesTheCoinsOnce) {
  start(1);
  winWhatIsRunning();
  const int coins = state.CurrentViewCoin;
  // The place is kept so that the later rounds can tap there whether or not the button still
  // shows.
  const Vec2 video = game.find("LCS_VideoBtn.png").value().centre();
  game.ads().hasRewarded = false;
  game.tap(video);
  game.wait(10.1);
  EXPECT_TRUE(game.showsText("Something went wrong. Please try again or Check internet."));
  EXPECT_EQ(game.get("TotalCoin"), 200 + coins);
  game.tap("Message_OK.png");

  game.ads().hasRewarded = true;
  for (int tries = 0; tries < 2; ++tries) {
    game.tap(video);
    game.wait(5);
  }
  navigator.openHub(1, player::Tab::Levels);
  // Two rounds may double only once: with 30 coins won the wallet holds 260, not 290.
  EXPECT_EQ(navigator.wallet(), 200 + 2 * coins);
}

TEST_F(Road, ALostLevelHasEveryWayOutOfTheOfferThenRetryAndPause) {
  start(1);
  // This win leaves one gem and one key, which the checks below count on.
  winWhatIsRunning();
  start(2);
  serveNobodyUntilTheOffer();
  // A fresh save has three of these boosters, and each accepted offer uses one and puts the
  // kitchen back in play.
  for (const int boostersLeft : {2, 1, 0}) {
    tapAndWait("SortGems_Yes.png");
    EXPECT_EQ(game.get("TotalAddCustomerBooster"), boostersLeft);
    serveNobodyUntilTheOffer();
  }

  // Without boosters the offer costs 50 gems. One gem leads to the shop instead, and the offer is
  // still there once the shop closes; 51 gems leave 1.
  tapAndWait("SortGems_Yes.png");
  EXPECT_TRUE(game.hasLayer("MainShopScreen")) << "one gem is too few";
  tapAndWait("Setting_Close.png");
  game.set("TotalRuby", 51);  // Fifty wins' worth.
  tapAndWait("SortGems_Yes.png");
  EXPECT_EQ(game.get("TotalRuby"), 1);
  serveNobodyUntilTheOffer();

  tapAndWait("Setting_Close.png");
  await("LevelFailed_Popup", 1);
  tapAndWait("KD_Challenge_Failed_TryAgain.png");
  EXPECT_THAT(game.layers(), ElementsAre("PlayArea_1"));

  game.wait(8);
  tapAndWait("KD_PA_Pause.png");
  // As long as the limit for the offer above, so a kitchen that ran on during the pause would be
  // likely to show it.
  game.wait(300);
  tapAndWait("PauseScreen_Continue.png");
  EXPECT_THAT(game.layers(), ElementsAre("PlayArea_1"));
  tapAndWait("KD_PA_Pause.png");
  tapAndWait("PauseScreen_BacktoMap.png");
  EXPECT_THAT(game.layers(), ElementsAre("MainLevelScreen"));
  // Leaving through the pause completes nothing, and the key from level 1 is kept.
  EXPECT_FALSE(isCompleted(2, 1));
  EXPECT_EQ(game.get("KeyCollection"), 1);
}

TEST_F(Road, TenKeysWonAndSpentOpenTheSecondRestaurant) {
  // The player stops as it has claimed what the gift box led to.
  player::playCampaign(hands, {.lastLevel = 10});
  // Ten keys were won in all and none is left in hand, so they were spent on opening level 11.
  EXPECT_EQ(game.get("TotalKeyCollection"), 10);
  EXPECT_EQ(game.get("KeyCollection"), 0);
  EXPECT_EQ(game.get("KD_Level_Open"), 11);
  EXPECT_TRUE(game.shows("MLS_Level_Blur_2.png")) << "the celebration begins locked";
  game.wait(1.1);
  EXPECT_TRUE(game.shows("MLS_Complete_tag_1.png"));
  EXPECT_TRUE(game.showsText("10/30"));
  tapAndWait("MLS_Level_2.png");
  EXPECT_TRUE(game.showsText("Level 11-1"));
}

}  // namespace
}  // namespace game
