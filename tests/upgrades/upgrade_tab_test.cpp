/*
 * Checks the upgrade tab where a plain purchase does not reach: gems standing in for missing
 * coins, the panel's layout and rungs, and scrolling. Tests set the wallet and keys first, then
 * open the tab and tap. A list from takeSounds covers what was played since the last call, and
 * open makes such a call itself. The top-up appears between a quarter and half a second after the
 * tap on the button, so the waits decide whether a test meets it pending or open.
 */
#include "first_upgrade.h"
#include "tab_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum UpgradeKind;

constexpr std::string_view kTopUpFrame = "SortCoin_Popup.png";

class Paying : public TabTest {
 protected:
  // For the noodle pans, which cost 400.
  void askForTopUp(int coins, int gems) {
    setWallet(coins, gems);
    open(1, Equipment);
    rig.tap(kUpgradeButton);
  }
  // The first step takes the pans from 2 to 4.
  bool hasMorePans() const { return rig.get("PA1_Noodles_Stove") == 4; }
};

TEST_F(Paying, APurseOfItsPriceBuysTheFirstUpgradeExactly) {
  setWallet(firstUpgradesPrice(), 0);
  open(1, Ingredients);
  rig.tap(kUpgradeButton);
  rig.wait(1);
  EXPECT_THAT(wallet(), Pair(0, 0));
  EXPECT_EQ(panel(), "Noodles Raw | 7");
  EXPECT_THAT(rig.takeSounds(), ElementsAre("UpgradeSound.wav"));
}

TEST_F(Paying, TheTopUpTakesAllCoinsAndAGemForEveryFullTwentyShort) {
  // The gems are the missing coins divided by 20, rounded down: 381 is 19 short and costs none,
  // 380 is 20 short and costs one, and 361 is 39 short and still costs one.
  for (const auto& [coins, gems] : {std::pair{399, 0}, {381, 0}, {380, 1}, {361, 1}, {0, 20}}) {
    SCOPED_TRACE(coins);
    // The round before has bought the pans, so they are put back to their first rung.
    rig.set("PA1_Noodles_Stove", 2);
    askForTopUp(coins, 20);
    EXPECT_EQ(panel(), format("Noodle Fry Pan | 2 | 4 | 5 | 3 | %d | %d", coins, gems));
    rig.wait(0.25);
    EXPECT_THAT(rig.takeSounds(), IsEmpty());
    rig.wait(0.25);
    EXPECT_TRUE(rig.showsText(format("%d/400", coins)));
    EXPECT_TRUE(rig.showsText(format("+ %d", gems)));
    EXPECT_FALSE(hasMorePans());

    rig.tap("KD_upgrade_popupBtn.png");
    EXPECT_FALSE(rig.isInputOn());
    rig.wait(0.3);
    EXPECT_TRUE(rig.isInputOn());
    EXPECT_FALSE(rig.shows("BlackBG_2.png"));
    EXPECT_THAT(wallet(), Pair(0, 20 - gems));
    EXPECT_TRUE(hasMorePans());
    EXPECT_EQ(panel(), "Noodle Fry Pan | 4 | 3");
    EXPECT_THAT(rig.takeSounds(),
                ElementsAre("2_tip_open.wav", "UpgradeSound.wav", "Popup_Close.mp3"));
  }
}

TEST_F(Paying, TooFewGemsAreRefusedWithoutAWord) {
  // 300 coins short makes 15 gems, one more than there are.
  askForTopUp(100, 14);
  rig.wait(1);
  EXPECT_FALSE(rig.shows(kTopUpFrame));
  EXPECT_THAT(rig.takeSounds(), IsEmpty());
  EXPECT_THAT(wallet(), Pair(100, 14));
  EXPECT_FALSE(hasMorePans());
}

TEST_F(Paying, TheTabTakesNoTapsWhileATopUpIsPendingOrOpen) {
  askForTopUp(350, 2);
  // The first round taps while the top-up is pending; its wait of 0.6 seconds lets it open, so the
  // second round taps while it is open.
  for (int round = 0; round < 2; ++round) {
    rig.tap(kUpgradeButton);
    tapItem(2);  // The bowls, which the coins would pay for.
    rig.tap(kUpgradeButton);
    rig.wait(0.6);
  }
  EXPECT_EQ(rig.all(kTopUpFrame).size(), 1u);
  EXPECT_THAT(wallet(), Pair(350, 2));
  EXPECT_THAT(rig.takeSounds(), ElementsAre("2_tip_open.wav"));
}

TEST_F(Paying, TheTopUpClosesEvenDuringATutorialAndHandsTheTabBack) {
  askForTopUp(350, 2);
  rig.wait(0.5);
  state.indicationShown = true;
  rig.tap("Setting_Close.png");
  rig.wait(0.3);
  EXPECT_FALSE(rig.shows(kTopUpFrame));
  EXPECT_THAT(wallet(), Pair(350, 2));
  EXPECT_FALSE(hasMorePans());

  tapItem(2);
  rig.tap(kUpgradeButton);
  // The bowls cost 300, so the tab takes taps again and sells at the usual price.
  EXPECT_THAT(wallet(), Pair(50, 2));
}

TEST_F(Paying, APendingTopUpGoesWithItsTabAndAnOpenOneCoversTheHub) {
  // Short of the first item, on which the hub's tab opens, and of the pans.
  const int coins = firstUpgradesPrice() - 50;
  setWallet(coins, 20);
  rig.set("DailyRewardFirstTime", true);
  rig.set("DailyRewardDate", wallClock().dayOfMonth());
  rig.worldMap();
  for (const auto button : {"MLS_Level_1.png", "MLS_Btn_2.png", "US_UpgradeBtn.png"}) {
    rig.wait(1);
    rig.tap(button);
  }
  // Tapped without a wait after the upgrade button, so the top-up is still pending when its tab is
  // replaced.
  rig.tap("MLS_Btn_3.png");
  rig.wait(1);
  EXPECT_FALSE(rig.shows(kTopUpFrame));

  // Found before the top-up opens, as that has a close button with the same picture.
  const Vec2 hubCloseButton = rig.find("Setting_Close.png").value().centre();
  rig.tap("US_UpgradeBtn.png");
  rig.wait(0.5);
  // Neither this tap nor the next may get through to the hub: the top-up must still be there
  // afterwards.
  rig.tap("MLS_Btn_2.png");
  rig.tap(hubCloseButton);
  rig.wait(1);
  EXPECT_TRUE(rig.showsText(format("%d/400", coins)));
  EXPECT_THAT(wallet(), Pair(coins, 20));
}

using Panel = TabTest;

TEST_F(Panel, ThePriceRowStaysRaisedOnceTheGemRowHasShown) {
  // Enough for the first item, and short of the sixth.
  setWallet(firstUpgradesPrice() + 100, 0);
  const std::string price = std::to_string(firstUpgradesPrice());
  open(1, Ingredients);
  EXPECT_NEAR(rig.findText(price).value().centre().y, 242, 0.1);
  // The sixth item costs more than the wallet holds, which brings up the gem row and raises the
  // price from 242 to 262.
  tapItem(6);
  tapItem(1);
  // Shows that the sixth item is not locked: a locked one has no price, and selecting it would
  // prove nothing.
  EXPECT_EQ(tile(6).picture, "PA1_Item_6.png");
  EXPECT_FALSE(rig.shows("US_Upgrade_Diamond.png"));
  EXPECT_NEAR(rig.findText(price).value().centre().y, 262, 0.1);
}

TEST_F(Panel, OneKeyAloneTellsTheRungAndAValueOffItsLadderIsMaxed) {
  struct Case {
    int restaurant;
    std::string_view key;
    int value;
    std::string_view panel;
  };
  setWallet(9000, 0);
  // Restaurant 1 goes by the pans, so a cook time of 9 changes nothing, while 3 pans, between the
  // rungs 2 and 4, count as maxed. Restaurant 2 goes by the cook time, so its 3 stoves are ignored
  // and the panel still offers 1 to 2. The panel shows the rung's values, not the stored ones.
  for (const Case& one :
       {Case{1, "NoodlesFryTime", 9, "Noodle Fry Pan | 2 | 4 | 5 | 3 | 400"},
        Case{1, "PA1_Noodles_Stove", 3, "Noodle Fry Pan | 4 | 3"},
        Case{2, "PA2_Chicken_Stove", 3, "Chicken Tandoor | 1 | 2 | 5 | 4 | 900"},
        Case{4, "PA4_Churos_FryTime", 4, "Churros Fry Pan | 2 | 3 | 4 | 3 | 7000"},
        Case{5, "PA5_Cupcake_FryTime", 5, "Cup Cake Box | 12 | 3"}}) {
    rig.set(one.key, one.value);
    open(one.restaurant, Equipment);
    EXPECT_EQ(panel(), one.panel);
  }
}

using Grid = TabTest;

TEST_F(Grid, ADraggingFingerOnlyScrollsIt) {
  for (const auto& [restaurant, kind] : {std::pair{1, Equipment}, {3, Ingredients}}) {
    open(restaurant, kind);
    const Vec2 before = tile(1).centre();
    rig.drag({800, 600}, {300, 50});
    EXPECT_EQ(tile(1).centre(), before);
  }
  const Vec2 before = tile(4).centre();
  // Runs on the last tab that the loop opened. The finger moves 100 sideways and 60 up, and only
  // the upward part may move the tiles.
  rig.drag(before, before + Vec2{100, 60});
  rig.wait(1);
  EXPECT_EQ(tile(4).centre().x, before.x);
  EXPECT_GT(tile(4).centre().y, before.y + 50);
  EXPECT_THAT(rig.takeSounds(), IsEmpty());
}

TEST_F(Grid, AnEmptyPlaceTakesNoTaps) {
  open(2, Ingredients);
  const std::string before = panel();
  rig.tap("PA2_Item_9.png");
  EXPECT_EQ(panel(), before);
  EXPECT_EQ(tile(1).picture, "PA2_Item_Selected_1.png");
  EXPECT_THAT(rig.takeSounds(), IsEmpty());
}

}  // namespace
}  // namespace game
