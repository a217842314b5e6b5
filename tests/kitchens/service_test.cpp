// Customers, their patience, serving, scoring and the in-play boosters.
#include "app/shared_state.h"
#include "kitchen_fixture.h"

namespace game::kitchens {
namespace {

using Customers = KitchenTest;

// Checks how customers arrive, wait, pay and leave, and what the boosters in play do to them. Each
// test starts a level from a list of orders, lets game time pass until the wanted customers stand
// at the counter, then serves or taps a booster. Results are read from progress(), which counts
// coins, hearts or dishes according to the level's goal, from ordersShown(), and from the saved
// keys. The waits matter, because patience runs down while they last.
TEST_F(Customers, ComeFourSecondsApartUntilTheCounterIsFullAndLoseTheirPatience) {
  play(1, ordering(std::vector(6, Order{1})));
  game.wait(kUntilOrder - 0.1);
  // The first reading comes 0.1 seconds before the first order. The last comes 16 seconds later
  // with four orders up, and the loop's closing wait brings no fifth one.
  for (int expected : {0, 1, 2, 3, 4}) {
    EXPECT_EQ(ordersShown(), expected);
    game.wait(4);
  }
  EXPECT_EQ(game.all("KD_PA_Progress_Red.png").size(), 1u);
  EXPECT_EQ(game.all("KD_PA_Progress_Yellow.png").size(), 2u);
  EXPECT_TRUE(game.showsText("6"));
  // Carries the first customer past the end of its patience, about 20 seconds after it ordered:
  // one order goes, and the count of customers falls from 6 to 5.
  game.wait(0.3);
  EXPECT_EQ(ordersShown(), 3);
  EXPECT_TRUE(game.showsText("5"));
}

TEST_F(Customers, ADishGoesToTheEarliestWhoWantsItAndRenewsThatOnesPatience) {
  play(1, ordering({{6, 1, 6}, {1}}));
  make(1);
  game.wait(11);
  ASSERT_TRUE(game.shows("KD_PA_Progress_Yellow.png"));
  serve(1);
  EXPECT_FALSE(game.shows("KD_PA_Progress_Yellow.png"));
  game.wait(1.2);
  // One price only: the dish went to the first customer, who still waits for two of code 6, while
  // the second still waits for its 1.
  EXPECT_EQ(progress(), priceInSave(1, 1));
  EXPECT_EQ(ordersShown(), 2);

  // The two dishes still owed close up: 80 apart, not 142.
  const auto owed = game.all("PA1_Customet_Item_6.png");
  ASSERT_EQ(owed.size(), 2u);
  EXPECT_NEAR(owed[1].box.bottom - owed[0].box.bottom, 80 * 1.25, 0.1);
}

TEST_F(Customers, TipOnlyWithHalfTheirPatienceLeft) {
  for (const auto& [seconds, hearts] : {std::pair{14.5, 1}, {14.7, 0}}) {
    // With a hearts goal progress() leaves out the dish's price, so 1 or 0 tells directly whether
    // a tip was given.
    play(1, ordering({{6}}, 1, GoalMode::Hearts));
    game.wait(seconds);
    serve(6);
    EXPECT_EQ(progress(), hearts);
  }
}

TEST_F(Customers, NeverChargeForADishWhateverTheSaveHolds) {
  game.set("Pasta_Coin", -100);
  play(1, ordering({{6}, {6}}));
  // Past the 14.7 seconds at which tips have ended, so no tip can hide what the negative price
  // does to the total.
  game.wait(16);
  serve(6);
  EXPECT_EQ(progress(), 0);
}

TEST_F(Customers, LeaveAfterTheirKitchensDelays) {
  const struct {
    int kitchen;
    int code;
    std::vector<double> delays;
  } cases[] = {{1, 6, {0.7, 0.7}},
               {2, 1, {1.0, 1.3, 1.6}},
               {3, 9, {1.2, 1.0, 1.2}},
               {4, 1, {1.0, 1.0}},
               {5, 11, {1.2, 1.0, 1.2}}};
  for (const auto& one : cases) {
    equip(one.kitchen, 1);
    play(plainLevel(one.kitchen), ordering(std::vector(3, Order{one.code})), {.instantCook = true});
    game.wait(13);
    for (const double delay : one.delays) {
      const int before = ordersShown();
      serve(one.code);
      // The order must still show 0.05 seconds before the delay is over and be gone 0.05 after it.
      // For the second customer of kitchen 2, that means two orders at 1.25 seconds and one at
      // 1.35.
      game.wait(delay - 0.05);
      EXPECT_EQ(ordersShown(), before) << one.kitchen;
      game.wait(0.1);
      EXPECT_EQ(ordersShown(), before - 1) << one.kitchen;
    }
  }
}

using Combos = KitchenTest;

TEST_F(Combos, PayFromTheThirdDishWithinTwoSecondsOfTheLastAndCountForTheDailyTasks) {
  play(11, ordering({{1, 1, 1}, {1, 1, 1}}), {.instantCook = true});
  state.isComboCNTDT = state.isTipsCNTDT = state.isDishCNTDT = state.isServeCustomerDT = true;
  game.wait(9);
  // The seconds since the previous serve, and the coins earned. A dish costs 5. The third in a row
  // adds 11 for the combo, and 4 as a tip because it completes the first order. The last comes 2.1
  // seconds after the fifth, so the combo is lost and only the tip is added.
  const struct {
    double after;
    int earns;
  } serves[] = {{0, 5}, {1.9, 5}, {1, 5 + 11 + 4}, {1, 5 + 16}, {1, 5 + 21}, {2.1, 5 + 4}};
  for (const auto& one : serves) {
    game.wait(one.after);
    const int before = progress();
    serve(1);
    EXPECT_EQ(progress() - before, one.earns);
  }
  EXPECT_EQ(state.TotalComboCNT, 45);
  EXPECT_EQ(state.TotalTipsCNT, 6);
  EXPECT_EQ(game.get("DTTotalComboCNT"), 45);
  EXPECT_EQ(game.get("DTTotalTipsCNT"), 2);
  EXPECT_EQ(game.get("DTTotalDishCNT"), 6);
  EXPECT_EQ(game.get("DTTotalServeCustomer"), 2);
}

using PlayBoosters = KitchenTest;

TEST_F(PlayBoosters, AreNotSpentOnAnEmptyCounter) {
  giveBoosters(2);
  play(1, ordering({{1}}));
  for (auto button : {"KD_PA_CandyBtn.png", "KD_PA_MagicDish.png", "KD_PA_InstantServe.png"}) {
    game.tap(button);
    EXPECT_FALSE(game.isInputOn());
    // The tap shuts off input even though no booster is spent, so the next button has to wait.
    game.wait(1);
  }
  for (auto key : {"TotalLoliPopBooster", "TotalMagicDishBooster", "TotalInstaServeBooster"}) {
    EXPECT_EQ(game.get(key), 2) << key;
  }
}

TEST_F(PlayBoosters, ADonutGoesToTheLeastPatientAndNoneIsGivenOnCredit) {
  giveBoosters(1);
  play(1, ordering({{1}, {1}}));
  game.wait(21);
  // The first donut clears the red bar and leaves the second customer's yellow one. The second tap
  // finds a count of 0, which must not turn negative, and the yellow bar must stay.
  for (int tap = 0; tap < 2; ++tap) {
    game.tap("KD_PA_CandyBtn.png");
    game.wait(0.5);
    EXPECT_FALSE(game.shows("KD_PA_Progress_Red.png"));
    EXPECT_TRUE(game.shows("KD_PA_Progress_Yellow.png"));
    EXPECT_EQ(game.get("TotalLoliPopBooster"), 0);
  }
}

TEST_F(PlayBoosters, AMagicDishMayFeedAnEarlierCustomerWithTheSameOrder) {
  giveBoosters(1);
  play(1, ordering({{6, 1}, {1, 6, 6}}, 9, GoalMode::Dishes));
  state.isServeCustomerDT = true;
  game.wait(10);
  // Goes to the first customer, who then lacks only a 1. The magic dish hands out the second
  // order's 1, 6 and 6, but the 1 goes to the first customer, who leaves. That makes 1 + 3 = 4
  // dishes, with a 1 still owed to the second.
  serve(6);
  game.tap("KD_PA_MagicDish.png");
  game.wait(1.1);
  EXPECT_EQ(progress(), 4);
  EXPECT_EQ(ordersShown(), 1);
  EXPECT_TRUE(game.shows("PA1_Customet_Item_1.png"));
  EXPECT_EQ(game.get("TotalMagicDishBooster"), 0);
  EXPECT_EQ(game.get("DTTotalServeCustomer"), 0);
}

TEST_F(PlayBoosters, AnInstantServeFeedsAllWhoWaitAndTheRestStillCome) {
  giveBoosters(2);
  play(1, ordering(std::vector(7, Order{1, 6}), 14, GoalMode::Dishes));
  game.wait(13);
  game.tap("KD_PA_InstantServe.png");
  EXPECT_EQ(progress(), 6);
  // Three customers with two dishes each made 6. The other four bring 8 more, which reaches the
  // goal of 14 exactly.
  ASSERT_TRUE(game.waitUntil([this] { return progress() == 6 && ordersShown() == 4; }, 20));
  game.tap("KD_PA_InstantServe.png");
  EXPECT_TRUE(waitForLayer("LevelComplete_Popup", 4));
  EXPECT_EQ(game.get("TotalInstaServeBooster"), 0);
}

TEST_F(PlayBoosters, InTheSecondKitchenOnlyTheInstantServeSetsOffUnderItsButton) {
  giveBoosters(1);
  play(11, ordering({{1}, {1}, {1}}));
  game.wait(14);
  const auto drawnOver = [this](std::string_view icon, std::string_view button) {
    const std::vector<rig::Shown> shown = game.shown();
    const auto at = [&](std::string_view picture) {
      // A later index means drawn on top. A picture that is not shown gets the list's size as its
      // index and would pass as topmost, hence the check on the icon below.
      return std::ranges::find(shown, picture, &rig::Shown::picture) - shown.begin();
    };
    EXPECT_LT(at(icon), std::ssize(shown)) << icon;
    return at(icon) > at(button);
  };
  game.tap("KD_PA_CandyBtn.png");
  EXPECT_TRUE(drawnOver("PA_Temp_CandyIcon.png", "KD_PA_CandyBtn.png"));
  game.wait(1.1);
  game.tap("KD_PA_MagicDish.png");
  EXPECT_TRUE(drawnOver("KD_PA_MagicDishIcon.png", "KD_PA_MagicDish.png"));
  game.wait(1.1);
  game.tap("KD_PA_InstantServe.png");
  EXPECT_FALSE(drawnOver("KD_PA_InstantServeIcon.png", "KD_PA_InstantServe.png"));
}

TEST_F(PlayBoosters, ACountBoughtDuringPlayShowsWithinASecond) {
  giveBoosters(1);
  play(11, ordering({{1}}));
  // Written straight to the save while the level runs, so the button has to pick up the new count
  // by itself.
  game.set("TotalMagicDishBooster", 17);
  saveInt("TotalInstantCookBooster", 4);
  game.wait(1);
  EXPECT_TRUE(game.showsText("17"));
  EXPECT_EQ(state.TotalInstantCookBooster.value(), 4);
}

}  // namespace
}  // namespace game::kitchens
