/*
 * Checks how the world map shows progress, how it scrolls, its balances and panel buttons, and the
 * key popup of a locked restaurant. Where progress matters, it is saved before enterMap(), and the
 * tests then read pictures, texts and layers. One test walks the engine's nodes instead, because
 * its counter is off the screen. KeyPopup does its setup in the constructor, so its tests begin
 * with the popup already open.
 */
#include "engine/label.h"
#include "map_fixture.h"

namespace game {
namespace {

class WorldMap : public MapFixture {};

TEST_F(WorldMap, ShowsProgressAsLocksDoneTagsAndAKeyCounter) {
  struct Case {
    int level;
    int open;
    std::string counter;
  };
  // The counter adds ten for each gate passed to the four keys in hand: level 11 is past one gate
  // and shows 14/30, level 61 is past six and shows 64/90. An empty counter means that no cap is
  // shown.
  const Case cases[] = {{1, 1, "4/10"},   {10, 1, "4/10"},  {11, 2, "14/30"}, {20, 2, "14/30"},
                        {21, 2, "24/30"}, {31, 3, "34/60"}, {60, 3, "54/60"}, {61, 4, "64/90"},
                        {90, 4, "84/90"}, {91, 5, ""},      {121, 6, ""}};
  game.set("KeyCollection", 4);
  for (const auto& [level, open, counter] : cases) {
    SCOPED_TRACE(level);
    reachLevel(level);
    enterMap();
    for (int index = 1; index <= 5; ++index) {
      EXPECT_TRUE(
          game.shows(format(index <= open ? "MLS_Level_%d.png" : "MLS_Level_Blur_%d.png", index)));
    }
    // The second kind of tag starts with the fifth restaurant: five open give one tag, six give
    // two.
    EXPECT_EQ(game.all("MLS_Complete_tag_2.png").size(), std::max(open - 4, 0));
    EXPECT_EQ(game.shows("MLS_Complete_tag_1.png"), open > 1);
    EXPECT_EQ(game.all("MLS_CapBackPart.png").size(), counter.empty() ? 0 : 1);
    EXPECT_TRUE(counter.empty() || game.showsText(counter));
    // With four or more open the map starts scrolled, which puts the background's left edge off
    // the screen.
    EXPECT_EQ(game.find("MLS_New_BG.png")->box.left < 0, open >= 4);
  }
}

// The sixth button lies out of sight, so its counter is looked for among the map's nodes.
TEST_F(WorldMap, TheSixthButtonCountsTheKeysOfTheFifthRestaurant) {
  // A lambda cannot name itself, so it is handed to itself as self in order to walk down through
  // the children.
  const auto labels = [](const auto& self, const engine::Node& node,
                         std::vector<std::string>& found) -> void {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
      found.push_back(label->text());
    for (const auto& child : node.children()) self(self, *child, found);
  };
  game.set("KeyCollection", 4);
  // This counter starts afresh at level 91: level 101 is one gate further and shows 14/30, level
  // 120 two gates and 24/30.
  for (const auto& [level, counter] :
       {std::pair{91, "4/30"}, {100, "4/30"}, {101, "14/30"}, {120, "24/30"}}) {
    SCOPED_TRACE(level);
    reachLevel(level);
    enterMap();
    std::vector<std::string> texts;
    labels(labels, *engine::director().scene(), texts);
    EXPECT_THAT(texts, Contains(counter));
    EXPECT_THAT(texts, testing::Not(Contains(testing::EndsWith("/120"))));
  }
}

TEST_F(WorldMap, ADragScrollsWithoutOpeningWhatItBeganOn) {
  enterMap();
  // The drag begins on a locked restaurant, where a plain tap would open the key popup. The fifth
  // must end up within the right edge.
  game.drag(game.find("MLS_Level_Blur_2.png")->centre(), {100, 560});
  game.wait(1);
  EXPECT_EQ(popup(), "");
  EXPECT_LE(game.find("MLS_Level_Blur_5.png")->box.right, kDesignSize.width);
}

TEST_F(WorldMap, BalancesFollowTheSavedGame) {
  enterMap();
  // Saved while the map is already open, so the labels have to pick the values up as it runs.
  saveInt("TotalCoin", 4321);
  saveInt("TotalRuby", 1005);
  game.wait(0.1);
  EXPECT_TRUE(game.showsText("4321"));
  EXPECT_TRUE(game.showsText("1005"));
}

TEST_F(WorldMap, PanelButtonsAppearWithProgressAndOpenTheirPopupOnce) {
  struct Case {
    std::string button;
    std::string popup;
    int fromLevel;
  };
  // fromLevel is the first level with the button: MLS_Biscuits.png is absent at 11 and there at
  // 12.
  const Case cases[] = {{"MLS_Setting.png", "Setting_Popup", 1},
                        {"MLS_Shop_Icon.png", "MainShopScreen", 1},
                        {"MLS_VideoIcon.png", "SortOnGems_Popup", 1},
                        {"MLS_Biscuits.png", "Donut_Shop", 12},
                        {"MLS_DailyTask.png", "DailyTask_Popup", 15}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.button);
    reachLevel(std::max(each.fromLevel - 1, 1));
    enterMap();
    // For a button that is there from the start, the level before is held at 1, so it must show
    // here too.
    EXPECT_EQ(game.shows(each.button), each.fromLevel == 1);

    reachLevel(each.fromLevel);
    enterMap();
    game.tap(each.button);
    // The popup waits for the press to play out. The second tap falls into that time and must not
    // open another one.
    game.wait(0.1);
    EXPECT_EQ(popup(), "");
    tapAndWait(each.button);
    EXPECT_THAT(game.layers(), Contains(each.popup).Times(1));
  }
}

class WideWorldMap : public MapFixture {
 protected:
  WideWorldMap() : MapFixture({.frame = {2000, 1000}}) {}
};

TEST_F(WideWorldMap, EnlargesThePanelAndFillsTheScreen) {
  enterMap();
  const rig::Shown panel = *game.find("MLS_Panel.png");
  EXPECT_NEAR(panel.centre().y, 738, 0.01);
  EXPECT_NEAR(panel.box.width(), 340 * 1.3 * 0.67, 0.01);
  EXPECT_GE(game.find("MLS_New_BG.png")->box.right, kDesignSize.width);
}

class KeyPopup : public MapFixture {
 protected:
  // Level 15 is past one gate, so ten of the 14 keys are spent and 4 are in hand.
  KeyPopup() {
    game.set("KeyCollection", 4);
    game.set("TotalKeyCollection", 14);
    reachLevel(15);
    enterMap();
    tapAndWait("MLS_Level_Blur_4.png");
  }
};

TEST_F(KeyPopup, CountsAllKeysAndFindLeadsToTheSelectedLevelsHub) {
  EXPECT_TRUE(game.shows("FK_Popup_4.png"));
  // The popup counts the spent keys as well, hence 14 and not 4.
  EXPECT_TRUE(game.showsText("14/60"));
  // The popup belongs to the fourth restaurant, but level 15 lies in the second, so that hub
  // opens.
  game.tap("FK_Find_Btn.png");
  EXPECT_THAT(game.layers(),
              ElementsAre("MainLevelScreen", "MainLevelScreen_Popup_2", "LevelScreen_Popup_1"));
  EXPECT_EQ(state.SelectedLevelScreen, 2);
}

TEST_F(KeyPopup, ClosesInSilenceAfterHalfASecond) {
  game.takeSounds();
  game.tap("Setting_Close.png");
  game.wait(0.45);
  EXPECT_EQ(popup(), "FindKey_Popup");
  game.wait(0.05);
  EXPECT_EQ(popup(), "");
  EXPECT_THAT(game.takeSounds(), IsEmpty());
}

TEST_F(KeyPopup, FindDuringTheCloseStillOpensTheHubAndTheCloseEndsWithThePopup) {
  game.tap("Setting_Close.png");
  game.wait(0.45);
  game.tap("FK_Find_Btn.png");
  const auto hub = ElementsAre("MainLevelScreen", "MainLevelScreen_Popup_2", "LevelScreen_Popup_1");
  EXPECT_THAT(game.layers(), hub);
  // By now the close, begun 0.95 s ago, has run out, and it must not take the new hub with it.
  game.wait(0.5);
  EXPECT_THAT(game.layers(), hub);
}

}  // namespace
}  // namespace game
