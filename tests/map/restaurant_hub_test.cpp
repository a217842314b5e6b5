/*
 * Opens a restaurant's hub from the map by taps and checks its tabs, its background and how it
 * closes. Each test goes through open(), which sets the progress, enters the map, taps the
 * restaurant and drops the sounds so far, so that a later takeSounds() holds only what the test
 * caused. Results are read from the layer stack, the pictures shown and the shared state.
 */
#include "app/restaurants.h"
#include "map_fixture.h"

namespace game {
namespace {

class Hub : public MapFixture {
 protected:
  void open(int index, int openedLevel) {
    reachLevel(openedLevel);
    enterMap();
    tapAndWait(format("MLS_Level_%d.png", index));
    game.takeSounds();
  }
  // The layers are the map, the popup and the tab, in that order, so the last one is the tab.
  std::string tab() const { return game.layers().back(); }
};

TEST_F(Hub, EachShowsItsNameAndItsOwnThreeTabs) {
  for (int index = 1; index <= kPlayableRestaurants; ++index) {
    SCOPED_TRACE(index);
    open(index, restaurant(index).firstLevel);
    EXPECT_EQ(popup(),
              index == 1 ? "MainLevelScreen_Popup" : format("MainLevelScreen_Popup_%d", index));
    EXPECT_TRUE(game.showsText(restaurant(index).name));

    // The hub opens on tab 1, so this order makes each tap a real change and ends on tab 1, which
    // the repeated tap below needs.
    for (const int number : {2, 3, 1}) {
      // Read before the tap, which changes the selection: going from 2 to 3, the plain
      // MLS_Btn_2.png must be back.
      const std::string before = format("MLS_Btn_%d.png", state.SelectedScreen);
      tapAndWait(format("MLS_Btn_%d.png", number));
      const std::string expected =
          number == 1 ? "LevelScreen_Popup_1" : format("PlayArea_%d_Upgrade_%d", index, number - 1);
      EXPECT_THAT(game.layers(), ElementsAre("MainLevelScreen", popup(), expected));
      EXPECT_TRUE(game.shows(number == 1 ? "MLS_Level_Popup.png" : "US_1_Popup.png"));
      EXPECT_TRUE(game.shows(format("MLS_Btn_Seleected_%d.png", number)));
      EXPECT_TRUE(game.shows(before));
    }

    game.takeSounds();
    game.tap("MLS_Btn_Seleected_1.png");
    EXPECT_TRUE(game.isInputOn()) << "the tab was built again";
    EXPECT_THAT(game.takeSounds(), Contains("Upgrade_Tap_Sound.wav").Times(index <= 2 ? 1 : 0));
  }
}

TEST_F(Hub, TheBackgroundFollowsTheLevelListOnlyWhileItShows) {
  open(3, 31);
  state.istextureChnage2 = true;
  game.wait(0.1);
  EXPECT_TRUE(game.shows("MLS_Level_Popup_3.png"));
  state.istextureChnage = true;
  game.wait(0.1);
  EXPECT_TRUE(game.shows("MLS_Level_Popup_2.png"));
  // The test clears neither flag, yet the upgrade tab must show its own background.
  tapAndWait("MLS_Btn_2.png");
  EXPECT_TRUE(game.shows("US_1_Popup.png"));
}

TEST_F(Hub, IgnoresItsControlsWhileItCloses) {
  // The close ends between 0.45 s and 0.5 s after its tap. The second tap comes at 0.1 s and must
  // neither add a sound nor delay that end.
  for (const char* control : {"MLS_Btn_2.png", "MLS_PlayBtn.png", "Setting_Close.png"}) {
    SCOPED_TRACE(control);
    open(3, 31);
    game.tap("Setting_Close.png");
    game.wait(0.1);
    game.tap(control);
    game.wait(0.35);
    EXPECT_EQ(tab(), "LevelScreen_Popup_1");
    game.wait(0.05);
    EXPECT_EQ(popup(), "");
    EXPECT_TRUE(game.isInputOn());
    EXPECT_THAT(game.takeSounds(), ElementsAre("tap button.mp3", "PopupCloseSound.wav"));
  }
}

TEST_F(Hub, OnlyTheSecondIsHeldByABoosterTutorial) {
  for (const int index : {1, 2}) {
    SCOPED_TRACE(index);
    open(index, 11);
    state.indicationShown = true;
    tapAndWait("MLS_Btn_2.png");
    // Each comparison covers both restaurants: the first changes tab and closes, while the second
    // keeps its level list, stays open and makes no sound.
    EXPECT_EQ(tab() == "LevelScreen_Popup_1", index == 2);
    tapAndWait("Setting_Close.png");
    EXPECT_EQ(popup().empty(), index == 1);
    EXPECT_EQ(game.takeSounds().empty(), index == 2);
  }
}

TEST_F(Hub, TheSecondLocksItsTabsWhenOpenedAtSixteenAfterAFirstSubLevel) {
  struct Case {
    int level;
    int subLevel;
    bool isLocked;
  };
  game.set("KD_Level_16_1", 1);  // Past the tutorial itself.
  // Only 16-1 locks the tab: another sub-level or a later level leaves it free. The close works in
  // all three cases.
  for (const auto& [level, subLevel, isLocked] :
       {Case{16, 1, true}, {16, 2, false}, {17, 1, false}}) {
    SCOPED_TRACE(format("%d-%d", level, subLevel));
    state.SelectedSubLevel = subLevel;
    open(2, level);
    tapAndWait("MLS_Btn_3.png");
    EXPECT_EQ(tab(), isLocked ? "LevelScreen_Popup_1" : "PlayArea_2_Upgrade_2");
    tapAndWait("Setting_Close.png");
    EXPECT_EQ(popup(), "");
  }
}

}  // namespace
}  // namespace game
