/*
 * Drives the level list popup through the rig and checks what it shows, plays and leaves in the
 * shared state. A test first writes saved progress with reach, complete and own, then calls open,
 * which builds the popup in an empty scene, and then taps levels, boosters or the gift box. The
 * order matters, because the popup is built from the progress and the selected restaurant found at
 * that time. Results are read from the pictures and texts on show, the saved keys and the flags in
 * state that the kitchen will use.
 */
#include <gmock/gmock.h>

#include "app/key_sub_levels.h"
#include "levels/level_screen_popup.h"
#include "levels/pre_level_boosters.h"
#include "rig/rig.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The constructor launches the game before a test body runs, so a test that defines its own level
// launches once more afterwards.
class LevelList : public testing::Test {
 protected:
  LevelList() { game.launch(); }

  // Every level before it is played just as far as its key.
  void reach(int opened) {
    // Marks each level below opened up to the sub-level with its key and no further: if
    // keySubLevel gives 2, sub-levels 1 and 2 are done and 3 is left. Level opened itself gets no
    // mark. Marks from an earlier call are not cleared, so a second reach adds to the first.
    for (int level = 1; level < opened; ++level) complete(level, keySubLevel(level));
    game.set("KD_Level_Open", opened);
  }
  void complete(int level, int subLevels) {
    for (int sub = 1; sub <= subLevels; ++sub) game.set(completionKey(level, sub), 1);
  }
  void own(const PreLevelBooster& booster, int count) {
    game.set(booster.unlockKey, 1);
    // The booster names its counter by a pointer to a member of state, and the counter gives its
    // own save key, so this one line serves each kind of booster. A count of 0 still leaves it
    // unlocked.
    game.set((state.*booster.count).key(), count);
  }
  Node& open(int restaurantIndex) {
    // Set before the popup is constructed, so that it is already there for the constructor to
    // read.
    state.SelectedLevelScreen = restaurantIndex;
    Node& list = game.emptyScene().add(std::make_unique<LevelScreen_Popup_1>());
    // Waits out the opening and drops its sounds, so a test hears just what its own taps cause.
    game.wait(1.2);
    game.takeSounds();
    return list;
  }
  void tapLevel(int level) {
    for (const rig::Shown& shown : game.shown()) {
      // The same number can also stand among the targets on the right, so texts from x = 624 on
      // are passed over. If the grid does not show the number, nothing is tapped and the call just
      // waits.
      const bool isInGrid = shown.centre().x < 624;
      if (isInGrid && shown.text == std::to_string(level)) game.tap(shown.centre());
    }
    game.wait(0.2);
  }
  void tapGift() {
    // The gift box is tapped by its picture, so the list is first dragged 300 units and given a
    // second to settle.
    game.drag({400, 200}, {400, 500});
    game.wait(1);
    game.tap("LS_GiftBox.png");
  }
  bool showsHand() const { return game.shows("PA_Hand_1.png") || game.shows("PA_Hand_2.png"); }
  void claimInShop() {
    // A failed ASSERT returns from this helper alone; the calling test goes on with its next line.
    ASSERT_TRUE(game.hasLayer("MainShopScreen"));
    game.wait(1.2);
    game.tap("SS_Booster_PriceButtonFree.png");
    game.wait(1.2);
    game.tap("Setting_Close.png");
    game.wait(0.3);
  }

  rig::Rig game;
};

TEST_F(LevelList, ATapSelectsTheFirstUnfinishedSubLevelWithItsTargetsAndRules) {
  game.defineLevel(2, 3,
                   {.goalMode = GoalMode::Hearts,
                    .goal = 17,
                    .noBurning = true,
                    .customers = std::vector<Order>(23, {1})});
  // Launched again so that the level defined above is in place before the list is opened.
  game.launch();
  reach(4);
  complete(2, 2);
  open(1);
  EXPECT_TRUE(game.showsText("Level 4-1"));
  EXPECT_EQ(game.all("MLS_Key.png").size(), 1);
  EXPECT_TRUE(game.shows("LevelStart_KeyIcon.png"));

  tapLevel(5);
  EXPECT_TRUE(game.showsText("Level 4-1")) << "a locked level";
  EXPECT_THAT(game.takeSounds(), IsEmpty());

  // Two finished sub-levels leave 2-3 as the first open one, with two stars to show for them. Its
  // goal of 17, its 23 customers and its rule against burning all come from the definition above.
  tapLevel(2);
  EXPECT_THAT(game.takeSounds(), ElementsAre("Common_Tap.wav"));
  for (const char* text : {"Level 2-3", "17", "23"}) EXPECT_TRUE(game.showsText(text)) << text;
  EXPECT_TRUE(game.shows("KD_PA_Hand.png"));
  EXPECT_EQ(game.all("MLS_Star_1.png").size(), 2);
  EXPECT_FALSE(game.shows("LevelStart_KeyIcon.png"));
  EXPECT_EQ(game.find("MLS_Selected_Icon.png").value().centre(), (Vec2{390, 469}));
  EXPECT_TRUE(state.isBurnLevel);

  tapLevel(4);
  // Level 4-1 has the key and 2-3 has not, so the blink follows the click for this level alone.
  // The burning rule has to go with the level it belonged to.
  EXPECT_THAT(game.takeSounds(), ElementsAre("Common_Tap.wav", "Key_Blink.wav"));
  EXPECT_FALSE(state.isBurnLevel);
}

TEST_F(LevelList, ACompletedLevelCannotBePlayedAgain) {
  reach(3);
  complete(1, 3);
  open(1);
  tapLevel(2);
  tapLevel(1);
  EXPECT_TRUE(game.showsText("Level 1-1"));
  EXPECT_TRUE(state.istextureChnage);
  // For a completed level the text says 1-1 while SelectedSubLevel is 2, so the text cannot be
  // taken for the selection.
  EXPECT_EQ(state.SelectedSubLevel, 2);
  // A fixed point is tapped, not a picture, so the tap is made whether or not a play button is on
  // show. Two seconds later a loading screen would still be up, since a real start keeps it for at
  // least 3.9.
  game.tap({767, 153});
  game.wait(2);
  EXPECT_FALSE(game.hasLayer("Loading_Screen"));

  tapLevel(3);
  EXPECT_FALSE(state.istextureChnage);
  EXPECT_TRUE(game.shows("MLS_PlayBtn.png"));
}

TEST_F(LevelList, AFinishedRestaurantHasNothingToFindButItsLevelsStayPlayable) {
  // Opening level 11 puts all ten levels of the first restaurant behind the player, each done just
  // as far as its key. That counts as finished, yet 7-2 can still be chosen, and choosing it takes
  // istextureChnage2 back.
  reach(11);
  open(1);
  EXPECT_TRUE(state.istextureChnage2);
  EXPECT_FALSE(state.istextureChnage);
  for (const char* picture : {"LS_GiftBox.png", "MLS_Star_1.png", "MLS_Selected_Icon.png"}) {
    EXPECT_FALSE(game.shows(picture)) << picture;
  }
  tapLevel(7);
  EXPECT_TRUE(game.showsText("Level 7-2"));
  EXPECT_FALSE(state.istextureChnage2);
}

TEST_F(LevelList, TheGiftBoxFindsTheMissingKeyAndOpensWithTen) {
  reach(10);
  // Takes back the key of level 6 alone; 6-1 stays done, so the search has to land on 6-2.
  game.set("KD_Level_6_2", 0);
  game.set("KeyCollection", 9);
  open(1);
  tapGift();
  EXPECT_TRUE(game.shows("MLS_KeyFinder_Popup.png"));
  game.tap("FK_Find_Btn.png");
  game.wait(0.7);
  EXPECT_FALSE(game.shows("MLS_KeyFinder_Popup.png"));
  EXPECT_TRUE(game.showsText("Level 6-2"));
  EXPECT_TRUE(game.isInputOn());

  game.set("KeyCollection", 10);
  open(1);
  tapGift();
  EXPECT_TRUE(game.hasLayer("RewardScreen"));
}

TEST_F(LevelList, PlaySpendsJustTheChosenBoostersAndLoadsTheLevelsKitchen) {
  // The binding needs exactly three boosters in this order; a fourth in the table would stop it
  // compiling.
  const auto& [burnProof, instantCook, doubleMoney] = kPreLevelBoosters;
  reach(32);
  own(burnProof, 2);
  own(instantCook, 2);
  own(doubleMoney, 0);
  state.isBoosterCNTDT = true;
  open(3);
  game.tap(burnProof.picture);
  tapLevel(31);
  EXPECT_FALSE(game.shows("LevelStart_IconDone.png")) << "another level puts it back";
  // Burn proof goes on and, with the last tap, off again; instant cook stays on; double money has
  // none to use. So just one booster is spent: instant cook falls from 2 to 1 and the daily count
  // rises to 1.
  for (const auto* booster : {&burnProof, &instantCook, &doubleMoney, &burnProof}) {
    game.tap(booster->picture);
  }
  game.tap("MLS_PlayBtn.png");
  game.wait(1.5);

  EXPECT_EQ(game.get("TotalBurnProofBooster"), 2);
  EXPECT_EQ(game.get("TotalInstantCookBooster"), 1);
  EXPECT_EQ(game.get("TotalPaisaDoubleBooster"), 0);
  EXPECT_EQ(game.get("DTTotalBoosterCNT"), 1);
  EXPECT_TRUE(state.InstantCookUse);
  EXPECT_FALSE(state.BurnproofUse || state.DoubleMoneyUse);
  EXPECT_TRUE(game.shows("Loading_Item_3.png"));
  // The loading screen is still up 3.9 seconds after the tap on play and has given way to the
  // kitchen by 4.6.
  game.wait(2.4);
  EXPECT_TRUE(game.hasLayer("Loading_Screen"));
  game.wait(0.7);
  EXPECT_THAT(game.layers(), ElementsAre("PlayArea_3"));
}

TEST_F(LevelList, EachBoosterTutorialLeadsThroughTheShopToPlay) {
  for (const PreLevelBooster& booster : kPreLevelBoosters) {
    SCOPED_TRACE(booster.name);
    reach(booster.tutorialLevel);
    open(2);
    EXPECT_TRUE(game.showsText(format("Collect your free %s Boosts.", booster.name)));
    const bool hasHand = booster.tutorialLevel != 16;
    EXPECT_EQ(showsHand(), hasHand);
    // While the tutorial waits for its booster, play and the other levels are dead, and the
    // silence below proves it for both taps.
    game.tap("MLS_PlayBtn.png");
    tapLevel(booster.tutorialLevel - 1);
    EXPECT_THAT(game.takeSounds(), IsEmpty());

    game.tap(booster.picture);
    claimInShop();
    EXPECT_TRUE(game.showsText(format("Try to use your free %s boosts!", booster.name)));
    EXPECT_EQ(showsHand(), hasHand);
    // Claiming is not enough: play stays dead until the booster has been tapped, which also takes
    // the instruction and the hand away.
    game.tap("MLS_PlayBtn.png");
    game.tap(booster.picture);
    EXPECT_FALSE(game.shows("NewInstrucion_Popup.png") || showsHand());
    game.tap("MLS_PlayBtn.png");
    game.wait(1.5);
    EXPECT_TRUE(game.hasLayer("Loading_Screen"));
    EXPECT_TRUE(state.*booster.isUsed);
    EXPECT_EQ((state.*booster.count).reload(), 2);
  }
}

TEST_F(LevelList, ATutorialKeepsOwnedBoostersAndEndsWithItsList) {
  reach(16);
  own(kPreLevelBoosters[0], 7);
  Node& list = open(2);
  EXPECT_TRUE(state.indicationShown);
  EXPECT_EQ(game.get("TotalBurnProofBooster"), 7);
  // The flag lives in the shared state and would outlast the popup, so taking the list away has to
  // clear it.
  list.removeFromParent();
  EXPECT_FALSE(state.indicationShown);
}

TEST_F(LevelList, AStaleSelectionNeitherStartsATutorialNorLocksABooster) {
  // Level 16 is a tutorial level but the wrong one in both cases: the first restaurant does not
  // list it, and in the second the player has already reached level 20.
  for (const auto& [restaurantIndex, opened] : {std::pair{1, 16}, {2, 20}}) {
    reach(opened);
    complete(20, 3);
    own(kPreLevelBoosters[0], 1);
    state.SelectedLevel = 16;
    state.SelectedSubLevel = 1;
    open(restaurantIndex);
    EXPECT_FALSE(state.indicationShown);
    EXPECT_EQ(game.get("BurnProofBoosterUnLock"), 1);
  }
}

}  // namespace
}  // namespace game
