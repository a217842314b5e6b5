// From the start panel to a level's one outcome: goals, rules, the clock and the rescues.
#include <set>

#include "app/shared_state.h"
#include "kitchen_fixture.h"

namespace game::kitchens {
namespace {

using testing::ElementsAre;

LevelData timed(LevelData level, int seconds) {
  level.isTimed = true;
  level.seconds = seconds;
  return level;
}

using LevelFlow = KitchenTest;

// Opens the level itself, since play() would wait until the start panel has gone. Two rules are
// set, and the panel must name just one of them.
TEST_F(LevelFlow, TheStartPanelNamesTheGoalAndTheFirstRuleAndTakesNoTaps) {
  LevelData level = ordering({{1}}, 7, GoalMode::Dishes);
  level.noDustbin = level.noLostCustomer = true;
  game.defineLevel(11, 1, level);
  game.launch();
  game.level(11, 1);
  game.wait(1.2);
  EXPECT_TRUE(game.showsText("7 Dish"));
  EXPECT_TRUE(game.showsText("Don't Lost Customer"));
  EXPECT_FALSE(game.showsText("Don't Use Dustbin"));
  // 1.2 + 1.1 = 2.3 s, a tenth short of kUntilPlay, so the tap on the pause button comes while
  // taps are still refused.
  game.wait(1.1);
  game.tap("KD_PA_Pause.png");
  EXPECT_THAT(game.layers(), ElementsAre("PlayArea_2"));
  EXPECT_TRUE(game.shows("Popup_Customer_Icon.png"));
}

// One customer orders both dishes, so the level reaches two dishes, one heart, or both prices and
// a tip of 3 coins. A goal one higher is missed with the same play, and the coins earned are the
// same either way.
TEST_F(LevelFlow, EachGoalModeIsWonAtItsGoalAndMissedBelowIt) {
  game.launch();
  const int coins = priceInSave(1, 1) + priceInSave(1, 6) + tipFor(2);
  for (const auto& [mode, reached] :
       {std::pair{GoalMode::Coins, coins}, {GoalMode::Dishes, 2}, {GoalMode::Hearts, 1}}) {
    for (const bool isWon : {true, false}) {
      play(1, ordering({{1, 6}}, isWon ? reached : reached + 1, mode));
      makeAndServe(1);
      makeAndServe(6);
      // Brackets the moment the popup opens: between 3.2 and 3.4 s after a win, between 4.6 and
      // 4.8 s after a miss. Until then input stays on for a win and off for a miss.
      game.wait(isWon ? 3.2 : 4.6);
      EXPECT_THAT(game.layers(), ElementsAre("PlayArea_1"));
      EXPECT_EQ(game.isInputOn(), isWon);
      game.wait(0.2);
      EXPECT_TRUE(game.hasLayer(isWon ? "LevelComplete_Popup" : "ExtraCustomer_Popup"));
      EXPECT_EQ(state.CurrentViewCoin, coins);
    }
  }
}

TEST_F(LevelFlow, AWinIsPaidOnceAndNothingDisturbsTheCurtain) {
  // The end check falls at 19.7 s; the naan burns and the clock would end under the curtain.
  LevelData level = timed(ordering({{9}}, 1), 21);
  level.noBurning = true;
  play(31, level, {.instantCook = true});
  game.tap("PA3_Naan_Raw.png");
  game.wait(17.5);
  serve(9);
  // 17.5 + 2.3 = 19.8 s, a tenth after the end check, so the pause button must already be dead.
  // The clock has then ticked 19 times, which leaves the 2 of 21 seconds expected below.
  game.wait(2.3);
  game.tap("KD_PA_Pause.png");
  game.wait(10);
  EXPECT_THAT(game.layers(), ElementsAre("PlayArea_3", "LevelComplete_Popup"));
  EXPECT_TRUE(game.shows("PA3_Naan_Texture_8.png"));
  EXPECT_EQ(state.TotalTime, 2);
  EXPECT_EQ(game.get("TotalCoin"), 200 + priceInSave(3, 9));  // Too late for a tip.
}

TEST_F(LevelFlow, FoodThatBurnsUnderAnOfferBreaksNoRule) {
  LevelData level = ordering({{1}});
  level.noBurning = true;
  play(11, level);
  game.wait(10);
  // Put on at 10 s, the chicken burns at about 35 s, when the only customer has been lost and the
  // offer is up. A broken rule would have opened SecondChance_Popup instead.
  game.tap("PA2_Chicken_Raw.png");
  game.wait(40);
  EXPECT_TRUE(game.shows("PA2_Chicken_Texture_3.png"));
  EXPECT_THAT(game.layers(), ElementsAre("PlayArea_2", "ExtraCustomer_Popup"));
}

TEST_F(LevelFlow, MoreTimeDropsAPendingCheckAndBringsCustomersWhenAllHaveGone) {
  // The clock ends within the second after the last departure, or just before that departure.
  for (const int seconds : {9, 8}) {
    play(31, timed(ordering({{9}}), seconds));
    game.wait(7.2);
    serve(9);
    // Served at 7.2 s, the customer is the last one. Two more seconds reach past both clocks, 8
    // and 9 s.
    ASSERT_TRUE(waitForLayer("ExtraTime_Popup", 2));
    takeOffer("ExtraTime_Popup");
    // The wait is 5 s, so the 30 s that the offer gives must read 25. The one order on screen
    // comes from a new customer, as the level's own has left.
    game.wait(kUntilOrder + 0.5);
    EXPECT_THAT(game.layers(), ElementsAre("PlayArea_3"));
    EXPECT_EQ(ordersShown(), 1);
    EXPECT_TRUE(game.showsText("25"));
  }
}

TEST_F(LevelFlow, AClockWithNoTimeOnItRunsOutAtItsFirstTick) {
  play(31, timed(ordering({{9}}), 0));
  EXPECT_THAT(game.layers(), ElementsAre("PlayArea_3"));
  // The clock first ticks after a second, so zero seconds still let play begin.
  game.wait(1.1);
  EXPECT_THAT(game.layers(), ElementsAre("PlayArea_3", "ExtraTime_Popup"));
}

TEST_F(LevelFlow, TheFirstKitchenHasNoRules) {
  LevelData level = ordering({{1}, {1}});
  level.noLostCustomer = true;
  play(1, level);
  game.wait(kUntilLost + 1);
  EXPECT_FALSE(game.showsText("Don't Lose"));
  EXPECT_FALSE(game.shows("Popup_Customer_Icon.png"));
}

using Rescue = EachKitchenTest;

TEST_P(Rescue, ExtraCustomersAreTheLastThreeOrAllThereAreAndComeToTheCounter) {
  for (const int total : {2, 4}) {
    giveBoosters(1);
    // Two customers all come back; of four, three do. The same number is the goal, so that serving
    // everyone who returned wins the level.
    const int returning = std::min(total, 3);
    playEquipped(ordering(std::vector(total, Order{basicDish()}), returning, GoalMode::Dishes));
    ASSERT_TRUE(waitForLayer("ExtraCustomer_Popup", 60));
    takeOffer("ExtraCustomer_Popup");
    game.wait(13);
    // Customers standing on one another would share a left edge and count once in the set.
    std::set<float> places;
    for (const rig::Shown& bubble : game.all("Customer_Popup.png")) places.insert(bubble.box.left);
    EXPECT_EQ(std::ssize(places), returning);
    game.tap("KD_PA_InstantServe.png");
    EXPECT_TRUE(waitForLayer("LevelComplete_Popup", 4));
  }
}

INSTANTIATE_TEST_SUITE_P(Kitchen, Rescue, testing::Range(1, 7), testing::PrintToStringParamName());

class Rules : public EachKitchenTest {
 protected:
  // The goal is out of reach and twelve customers are ordered, so the level does not end before
  // the rule is broken. The boosters are set anew at each call, as an earlier attempt may have
  // spent them.
  void playWith(bool LevelData::*rule, int places = 1) {
    LevelData level = ordering(std::vector(12, Order{basicDish()}));
    level.*rule = true;
    giveBoosters(1);
    game.set("TotalAddSecondChanceBooster", 1);
    playEquipped(level, places);
  }

  // Call it right after the break. The message shows once, and taps on a booster and on pause do
  // nothing: the count stays 1 and no pause layer opens. Three seconds later the message has given
  // way to the offer.
  void expectOneBreak(std::string_view message) {
    EXPECT_EQ(std::ranges::count(game.shown(), message, &rig::Shown::text), 1);
    game.tap("KD_PA_InstantServe.png");
    game.tap("KD_PA_Pause.png");
    EXPECT_EQ(game.get("TotalInstaServeBooster"), 1);
    game.wait(3);
    EXPECT_THAT(game.layers(), ElementsAre(design().className, "SecondChance_Popup"));
    EXPECT_FALSE(game.showsText(message));
  }

  // Breaks the rule in two attempts: one is continued, the other given up.
  void expectBothEndings(bool LevelData::*rule, std::string_view message, const Callback& breakIt) {
    for (const bool isContinued : {true, false}) {
      playWith(rule);
      breakIt();
      expectOneBreak(message);
      isContinued ? expectPlayGoesOn() : expectGivingUpFailsTheLevel();
      // Continuing spends the one second chance, while giving up keeps it.
      EXPECT_EQ(game.get("TotalAddSecondChanceBooster"), isContinued ? 0 : 1);
    }
  }

  // Leaves burnt food in the first station and returns that station, so that the caller can throw
  // the food away.
  const ManualStationDesign& burnFood() {
    const ManualStationDesign& station = design().stations.front();
    startCooking(station.foods.front());
    game.wait(kUntilBurnt);
    return station;
  }

 private:
  // The tap that expectOneBreak() saw refused now works and takes the booster from 1 to 0.
  void expectPlayGoesOn() {
    takeOffer("SecondChance_Popup");
    game.wait(0.1);
    game.tap("KD_PA_InstantServe.png");
    EXPECT_EQ(game.get("TotalInstaServeBooster"), 0);
  }

  void expectGivingUpFailsTheLevel() {
    const int waiting = ordersShown();
    game.wait(1.1);
    game.tap("Setting_Close.png");
    // Long enough for a waiting customer to be lost, so an unchanged number of orders shows that
    // patience has stopped.
    game.wait(kUntilLost);
    EXPECT_EQ(game.layers().back(), "LevelFailed_Popup");
    EXPECT_EQ(ordersShown(), waiting);
  }
};

TEST_P(Rules, TwoThingsBurningAtOnceShowOneBreak) {
  // Two places let both foods go on together and burn together; expectOneBreak() then counts a
  // single message.
  playWith(&LevelData::noBurning, 2);
  startCooking(design().stations.back().foods.front());
  startCooking(design().stations.back().foods.front());
  game.wait(kUntilBurnt);
  expectOneBreak("It's Burn");
}

TEST_P(Rules, BurntFoodBreaksItsRule) {
  expectBothEndings(&LevelData::noBurning, "It's Burn", [this] { burnFood(); });
}

TEST_P(Rules, TheDustbinEmptiesTheSlotAndBreaksItsRule) {
  // Burning breaks nothing here, as just noDustbin is set, so the message can come from throwing
  // away alone.
  expectBothEndings(&LevelData::noDustbin, "Don't Use Dustbin", [this] {
    const ManualStationDesign& station = burnFood();
    throwAway(station);
    EXPECT_FALSE(game.shows(station.foods.front().burnt));
  });
}

TEST_P(Rules, TheLongestMessageStaysOnScreenAtEveryStation) {
  // Takes the stations from kitchenDesign(), as design() is not set until playWith() has run.
  for (const ManualStationDesign& station : kitchenDesign(GetParam()).stations) {
    playWith(&LevelData::noDustbin, 9);
    // startCooking() cannot choose a slot, so enough food goes on to fill them all, the leftmost
    // included. A message there comes nearest to the screen's left edge.
    for (std::size_t i = 0; i < station.slots.size(); ++i) startCooking(station.foods.front());
    game.wait(kUntilBurnt);
    const Vec2 leftmost =
        std::ranges::min(station.slots, {}, [](auto& one) { return one.at.x; }).at;
    tapOnWorktop(leftmost);
    tapOnWorktop(leftmost);
    EXPECT_GT(game.findText("Don't Use Dustbin").value().box.left, 0) << station.picture;
  }
}

TEST_P(Rules, ALostCustomerBreaksItsRule) {
  expectBothEndings(&LevelData::noLostCustomer, "Don't Lose",
                    [this] { game.wait(kUntilLost + 0.1); });
}

// Starts at 2 because the first kitchen has no rules; the end of the range, 7, is left out.
INSTANTIATE_TEST_SUITE_P(Kitchen, Rules, testing::Range(2, 7), testing::PrintToStringParamName());

using TimedLevel = EachKitchenTest;

TEST_P(TimedLevel, TheClockCountsDownOffersThirtyMoreSecondsAndEndsInAWin) {
  giveBoosters(1);
  playEquipped(timed(ordering(std::vector(20, Order{basicDish()}), 1, GoalMode::Dishes), 10));
  // The fourth kitchen's clock reaches 9 a second later than the others'.
  game.wait(GetParam() == 4 ? 1.9 : 0.9);
  EXPECT_TRUE(game.showsText("20"));
  game.wait(0.2);
  EXPECT_TRUE(game.showsText("9"));
  game.wait(9);
  takeOffer("ExtraTime_Popup");
  game.wait(1);
  EXPECT_TRUE(game.showsText("29"));
  // One dish meets the goal, but customers remain and the level runs on until the clock ends. 1 +
  // 28.9 s is just short of the 30 given, so no popup may be open yet.
  game.tap("KD_PA_MagicDish.png");
  game.wait(28.9);
  EXPECT_THAT(game.layers(), ElementsAre(design().className));
  EXPECT_TRUE(waitForLayer("LevelComplete_Popup", 2));
}

INSTANTIATE_TEST_SUITE_P(Kitchen, TimedLevel, testing::Range(3, 7),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game::kitchens
