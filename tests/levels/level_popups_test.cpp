/*
 * Checks the popups that interrupt, rescue, fail or complete a level. Most tests select a
 * sub-level, set the coins or boosters they need, and call open, which puts the popup on a
 * RecordingKitchen in an empty scene; taps then lead to callbacks on that kitchen, to changes in
 * the save or to another screen. Saved values and the shared state carry over from one open to the
 * next within a test, so loops set again what each pass depends on. Many waits are cut close to
 * the end of a closing popup, to tell what happens before it from what happens after.
 */
#include <gmock/gmock.h>

#include "app/routes.h"
#include "app/shared_state.h"
#include "levels/level_complete_popup.h"
#include "levels/level_failed_popup.h"
#include "levels/pause_screen_popup.h"
#include "levels/rescue_offer.h"
#include "rig/rig.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// It is both the node that holds the popup and the host the popup calls back. The calls are kept
// in order and with repeats, so a grant given twice shows up as two entries.
struct RecordingKitchen : Node, LevelHost {
  int kitchenNumber() const override { return 1; }
  void ResumeView() override { calls.push_back("resume"); }
  void AddCustomerMethod() override { calls.push_back("customers"); }
  void AfterAddTimePopup() override { calls.push_back("time"); }

  std::vector<std::string> calls;
};

// Each instance is a plain function taking a Node, which lets the table of offers and open() hold
// or take any popup type by pointer. The type brings its own drawing order in kOrder.
template <class SomePopup>
void addPopup(Node& kitchen) {
  kitchen.add(std::make_unique<SomePopup>(), SomePopup::kOrder);
}

// Three sub-levels are defined before the launch, one for each kind of goal: 300 coins, 3 dishes
// and 20 hearts. Just the first has a key. A test starts on 1-1 unless it selects another.
class LevelPopups : public testing::Test {
 protected:
  LevelPopups() {
    game.defineLevel(1, 1, {.hasKey = true, .goal = 300, .customers = {{1}}});
    game.defineLevel(1, 2, {.goalMode = GoalMode::Dishes, .goal = 3, .customers = {{1}}});
    game.defineLevel(1, 3, {.goalMode = GoalMode::Hearts, .goal = 20, .customers = {{1}}});
    game.launch();
    selectLevel(1, 1);
  }

  RecordingKitchen& open(void (*addSomePopup)(Node&)) {
    auto& kitchen = game.emptyScene().add(std::make_unique<RecordingKitchen>());
    addSomePopup(kitchen);
    // Long enough for the popup to open and take taps. The scene owns the kitchen, so the
    // reference returned is for use while that scene stands.
    game.wait(2.2);
    return kitchen;
  }

  rig::Rig game;
};

// One row for each offer: how to add it, the save key of its booster, the call it must make on the
// kitchen, and the text it shows with and without a booster in hand.
const struct Offer {
  void (*add)(Node&);
  const char* key;
  const char* grant;
  const char* textWithBooster;
  const char* textWithout;
} kOffers[] = {
    {addPopup<ExtraCustomer_Popup>, "TotalAddCustomerBooster", "customers",
     "Add 3 Customers to level !", "Buy +3 Customer for 50"},
    {addPopup<ExtraTime_Popup>, "TotalAddTimeBooster", "time", "Use Add +30 Secounds!",
     "Buy +30 Secound for 50"},
    {addPopup<SecondChance_Popup>, "TotalAddSecondChanceBooster", "resume",
     "Second chance to complete your goal!", "Buy Second Chance for 50"},
};

TEST_F(LevelPopups, AnOfferTakesABoosterBeforeGemsAndGrantsOnce) {
  for (const Offer& offer : kOffers) {
    // Each pass has the full price of 50 gems. With one booster the gems must stay at 50 and the
    // booster go; with none the gems fall to 0.
    for (const int boosters : {1, 0}) {
      SCOPED_TRACE(format("%s %d", offer.key, boosters));
      game.set(offer.key, boosters);
      game.set("TotalRuby", 50);
      const RecordingKitchen& kitchen = open(offer.add);
      EXPECT_TRUE(game.showsText(boosters ? offer.textWithBooster : offer.textWithout));
      game.tap("SortGems_Yes.png");
      // The grant comes between 0.48 and 0.58 seconds after the tap, and by then the popup is gone
      // and input is back.
      game.wait(0.48);
      EXPECT_THAT(kitchen.calls, IsEmpty());
      game.wait(0.1);
      EXPECT_THAT(kitchen.calls, ElementsAre(offer.grant));
      EXPECT_EQ(game.get(offer.key), 0);
      EXPECT_EQ(game.get("TotalRuby"), boosters ? 50 : 0);
      EXPECT_THAT(game.layers(), IsEmpty());
      EXPECT_TRUE(game.isInputOn());
    }
  }
}

TEST_F(LevelPopups, AnOfferThatCannotBePaidOpensTheShopAndUsesWhatWasBoughtThere) {
  game.set("TotalAddTimeBooster", 0);
  // One gem short of the price, so the offer cannot be paid and the shop opens above it.
  game.set("TotalRuby", 49);
  const RecordingKitchen& kitchen = open(addPopup<ExtraTime_Popup>);
  game.tap("SortGems_Yes.png");
  game.wait(1.1);
  EXPECT_THAT(game.layers(),
              ElementsAre("ExtraTime_Popup", "MainShopScreen", "ShopScreen_Booster"));
  // Takes the place of a purchase in the shop. The offer has to look at the count again: the
  // second yes uses one of the three, leaves 2 and does not touch the 49 gems.
  state.TotalAddTimeBooster.add(3);
  game.tap("Setting_Close.png");
  game.tap("SortGems_Yes.png");
  game.wait(0.6);
  EXPECT_THAT(kitchen.calls, ElementsAre("time"));
  EXPECT_EQ(game.get("TotalAddTimeBooster"), 2);
  EXPECT_EQ(game.get("TotalRuby"), 49);
}

TEST_F(LevelPopups, AnOfferTurnedDownTakesNoLateYesAndLeadsToTheMapWithNothingSaved) {
  for (const Offer& offer : kOffers) {
    SCOPED_TRACE(offer.key);
    const RecordingKitchen& kitchen = open(offer.add);
    // The whole save is copied before the offer is turned down, so a write to any key on the way
    // out would show in the comparison.
    const auto saved = game.store().values();
    game.tap("Setting_Close.png");
    game.wait(0.15);
    // Comes 0.15 seconds into the closing, when a yes must no longer count; the empty list of
    // calls below proves that it did not.
    game.tap("SortGems_Yes.png");
    game.wait(1.5);
    EXPECT_TRUE(game.hasLayer("LevelFailed_Popup"));
    EXPECT_THAT(kitchen.calls, IsEmpty());
    game.tap("Setting_Close.png");
    game.wait(0.25);
    EXPECT_EQ(game.store().values(), saved);
    game.wait(0.1);
    EXPECT_TRUE(game.hasLayer("MainLevelScreen"));
    EXPECT_FALSE(game.hasLayer("MainLevelScreen_Popup"));
    EXPECT_FALSE(game.isInputOn()) << "the map's own opening lock";
  }
}

TEST_F(LevelPopups, TheFailedBarFollowsTheLevelsKindOfGoal) {
  state.CurrentViewCoin = 450;
  state.CurrentViewDish = 2;
  state.CurrentViewSmiley = 7;
  // The bar is progress over goal, cut to a whole percent and held at 100: 450 of 300 coins gives
  // 100, 2 of 3 dishes gives 66 and 7 of 20 hearts gives 35.
  for (const auto& [subLevel, percent] : {std::pair{1, 100}, {2, 66}, {3, 35}}) {
    selectLevel(1, subLevel);
    open(addPopup<LevelFailed_Popup>);
    EXPECT_EQ(game.find("KD_Challenge_Failed_Progress.png").value().percent, percent);
  }
}

TEST_F(LevelPopups, RetryBuildsTheSameKitchenAndKeepsTheBoosters) {
  for (const auto& [level, kitchen] : {std::pair{31, "PlayArea_3"}, {121, "PlayArea_6"}}) {
    game.level(level, 1, {.burnProof = true});
    // Here the popup sits on a real kitchen, the first child of the running scene, because retry
    // has to build that kitchen anew. One layer at the end means that popup and old kitchen are
    // both gone.
    addPopup<LevelFailed_Popup>(*director().scene()->children().front());
    game.wait(1.1);
    game.tap("KD_Challenge_Failed_TryAgain.png");
    game.wait(0.25);
    EXPECT_THAT(game.layers(), ElementsAre(kitchen));
    EXPECT_TRUE(state.BurnproofUse);
  }
}

TEST_F(LevelPopups, PauseResumesOnceHoweverOftenItIsTapped) {
  const RecordingKitchen& kitchen = open(addPopup<Pause_Screen_Popup>);
  game.tap("PauseScreen_Continue.png");
  // All three taps fall in the same moment, before the popup can close, so each could ask for a
  // resume; exactly one may be passed on.
  game.tap("PauseScreen_Continue.png");
  game.tap("Setting_Close.png");
  game.wait(1);
  EXPECT_THAT(kitchen.calls, ElementsAre("resume"));
  EXPECT_THAT(game.layers(), IsEmpty());
  EXPECT_TRUE(game.isInputOn());

  open(addPopup<Pause_Screen_Popup>);
  game.tap("PauseScreen_BacktoMap.png");
  game.wait(0.25);
  EXPECT_TRUE(game.hasLayer("MainLevelScreen"));
}

// Input is back before the popup is gone, and nothing is lost by what is tapped then.
TEST_F(LevelPopups, TheMusicSwitchStillSwitchesWhilePauseCloses) {
  open(addPopup<Pause_Screen_Popup>);
  game.wait(1.1);
  // The lower of the two switches.
  const auto switches = game.all("Setting_Sound_ON.png");
  // An assertion, since std::ranges::min must not be given an empty list.
  ASSERT_EQ(switches.size(), 2u);
  // Heights grow upwards, so the smallest bottom edge is the lower switch. Its position is taken
  // before closing starts, while the popup is at rest.
  const Vec2 music =
      std::ranges::min(switches, {}, [](const auto& one) { return one.box.bottom; }).centre();
  game.tap("Setting_Close.png");
  game.wait(0.47);
  // Makes sure that the tap really falls in the short time when input is on and the popup is still
  // there.
  ASSERT_TRUE(game.hasLayer("Pause_Screen_Popup"));
  game.tap(music);
  EXPECT_EQ(game.get("MusicONOFF"), 0);
}

TEST_F(LevelPopups, AWinIsRecordedAtOnceAndEitherWayOutReopensTheHub) {
  state.CurrentViewCoin = 120;
  addPopup<LevelComplete_Popup>(game.emptyScene());
  // No time has passed since the popup was added, so the win is saved before any button is
  // touched. The 320 coins are the 200 a new game starts with and the 120 just earned.
  for (const auto& [key, value] : {std::pair{"KD_Level_1_1", 1},
                                   {"KD_Level_Open", 2},
                                   {"TotalCoin", 320},
                                   {"TotalRuby", 1},
                                   {"KeyCollection", 1}}) {
    EXPECT_EQ(game.get(key), value) << key;
  }

  for (const char* button : {"LCS_GreatBtn.png", "Setting_Close.png"}) {
    selectLevel(1, 2);
    open(addPopup<LevelComplete_Popup>);
    EXPECT_TRUE(game.showsText("X 0")) << "no key";
    game.tap(button);
    game.wait(0.4);
    EXPECT_TRUE(game.hasLayer("LevelScreen_Popup_1")) << button;
  }
}

TEST_F(LevelPopups, TheThirdWinBringsAnInterstitialThatDoublesNothing) {
  game.ads().hasInterstitial = true;
  state.CurrentViewCoin = 10;
  for (int win = 1; win <= 3; ++win) {
    // Checked at the start of each pass, so it shows that the first two wins brought no ad.
    EXPECT_THAT(game.ads().shown, IsEmpty());
    open(addPopup<LevelComplete_Popup>);
  }
  game.wait(4);
  EXPECT_THAT(game.ads().shown, ElementsAre("Interstitial_Android"));
  // The starting 200 and three times 10; a doubled win would make it more.
  EXPECT_EQ(game.get("TotalCoin"), 230);
}

TEST_F(LevelPopups, DoubledWinningsStopAtTheLargestNumber) {
  // Twice this amount does not fit in an int, and neither does its sum with the coins already
  // saved. Both the text and the saved total have to stop at the maximum.
  state.CurrentViewCoin = std::numeric_limits<int>::max() - 5;
  open(addPopup<LevelComplete_Popup>);
  game.tap("LCS_VideoBtn.png");
  game.wait(5);
  EXPECT_TRUE(game.showsText("X 2147483647"));
  EXPECT_EQ(game.get("TotalCoin"), std::numeric_limits<int>::max());
}

TEST_F(LevelPopups, AVideoDoublesTheCoinsOnceAndOnlyIfItComes) {
  state.CurrentViewCoin = 120;
  open(addPopup<LevelComplete_Popup>);
  // The position is kept so that both tries, without and with a video, tap the same spot.
  const Vec2 video = game.find("LCS_VideoBtn.png").value().centre();
  game.ads().hasRewarded = false;
  game.tap(video);
  game.wait(10.1);
  EXPECT_TRUE(game.showsText("Ads"));
  EXPECT_EQ(game.get("TotalCoin"), 320);
  game.back();

  game.ads().hasRewarded = true;
  game.tap(video);
  game.wait(5);
  EXPECT_TRUE(game.showsText("X 240"));
  EXPECT_FALSE(game.shows("LCS_VideoBtn.png"));
  // The first 120 were saved with the win, so the video adds 120 more to the 320 and not the 240
  // on show. The daily count stays at the 120 earned in play.
  EXPECT_EQ(game.get("TotalCoin"), 440);
  EXPECT_EQ(game.get("DTTotalCoinCNT"), 120);
}

}  // namespace
}  // namespace game
