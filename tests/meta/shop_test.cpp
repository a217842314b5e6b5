/*
 * Checks the shop from the map, from the level list and from a rescue offer in the kitchen:
 * prices, locked goods, notices and the guided lessons. Cards have no names of their own, so
 * tapOnCard() finds a button by its distance from the card's title, and tapPrice() builds on it.
 * Gems, counts and unlock flags are set in the save first, and a lesson is chosen through the
 * shared state before the shop opens.
 */
#include "map_popup_test.h"

namespace game {
namespace {

constexpr std::string_view kFree = "SS_Booster_PriceButtonFree.png";
constexpr std::string_view kClose = "Setting_Close.png";

class ShopTest : public MapPopupTest {
 protected:
  void openShop() { openFromMap("MLS_Shop_Icon.png"); }

  // Taps a picture on the card of that name, scrolling down to it if need be.
  void tapOnCard(std::string_view name, std::string_view picture) {
    // A title this low leaves its buttons out of reach, so the list is pushed up by 450 and given
    // a second to settle.
    if (!showsText(name) || findText(name)->box.top < 250) {
      drag({512, 150}, {512, 600});
      wait(1);
    }
    const Vec2 title = findText(name).value().centre();
    for (const auto& one : all(picture)) {
      const Vec2 way = one.centre() - title;
      // A picture belongs to the card if it lies less than 160 to the right of the title and less
      // than 180 below it. The same picture on other cards falls outside that window.
      if (way.x > 0 && way.x < 160 && way.y < 0 && way.y > -180) return tap(one.centre());
    }
    FAIL() << picture << " is not on " << name;
  }
  void tapPrice(std::string_view name) { tapOnCard(name, "SS_Booster_PriceButton.png"); }

  void expectMarksOn(std::string_view picture) {
    const Box target = find(picture).value().box;
    EXPECT_TRUE(target.contains(find("IndicationBG3.png").value().centre())) << picture;
    // The hand is drawn with one of two pictures, so whichever shows at the moment is taken.
    const auto hand = shows("PA_Hand_1.png") ? find("PA_Hand_1.png") : find("PA_Hand_2.png");
    EXPECT_FALSE(hand.value().box.intersection(target).isEmpty()) << picture;
  }
};

TEST_F(ShopTest, SellsEachBoosterInThreesForExactlyItsPrice) {
  const std::tuple<std::string_view, std::string_view, int> wares[] = {
      {"Add Customer", "TotalAddCustomerBooster", 150},
      {"Buy Time", "TotalAddTimeBooster", 150},
      {"Get 2nd Chance", "TotalAddSecondChanceBooster", 150},
      {"Instant Cook", "TotalInstantCookBooster", 100},
      {"Burn Proofer", "TotalBurnProofBooster", 100},
      {"Double Coin", "TotalPaisaDoubleBooster", 100},
      {"Instant Serve", "TotalInstaServeBooster", 100},
      {"Magic Serve All", "TotalMagicDishBooster", 100}};
  // These five boosters are sold only once unlocked; the other three need no flag.
  for (const char* key : {"InstantCookUnLock", "BurnProofBoosterUnLock", "PaisaDoubleUnLock",
                          "InstantServeUnLock", "TotalMagicDishUnLock"}) {
    set(key, true);
  }
  for (const auto& [name, key, price] : wares) {
    SCOPED_TRACE(name);
    set("TotalRuby", price);
    set(key, 40);
    openShop();
    tapPrice(name);
    EXPECT_EQ(get("TotalRuby"), 0);
    EXPECT_EQ(get(key), 43);
    // The count goes back to 0 afterwards, so that this 43 cannot pass for the next booster's.
    EXPECT_TRUE(showsText("43"));
    set(key, 0);
  }
}

TEST_F(ShopTest, SellsNothingThatIsTooDearOrLocked) {
  set("TotalRuby", 149);
  openShop();
  // A locked booster shows this picture in place of a price, and a tap on it gives nothing.
  tapOnCard("Instant Cook", "SS_Booster_PriceButtonFreeDiable.png");
  tapPrice("Buy Time");
  // The second tap must not stack another message: below, a single OK leads back to the shop.
  tapPrice("Buy Time");
  wait(1);
  EXPECT_TRUE(showsText("You don't have enough Diamond to purchase Boosters"));
  EXPECT_EQ(get("TotalRuby"), 149);
  // Three is what a fresh save holds, so nothing was added.
  EXPECT_EQ(get("TotalAddTimeBooster"), 3);
  EXPECT_EQ(get("TotalInstantCookBooster"), 0);

  takeSounds();
  tap("NotEnoughOK.png");
  wait(0.7);
  EXPECT_THAT(takeSounds(), testing::IsEmpty());
  tap(kClose);
  EXPECT_TRUE(isBackOnMap());
}

TEST_F(ShopTest, AnInfoCoversTheShopUntilItHasClosed) {
  set("TotalRuby", 500);
  openShop();
  tapOnCard("Get 2nd Chance", "SS_Booster_Que_Icon.png");
  wait(0.7);
  EXPECT_TRUE(showsText("Get 2nd Golden Chance to complete your Target"));
  tap(kClose);
  // At 0.5 s the closing info still takes the taps and the gems stay at 500; at 0.7 s the same tap
  // buys and leaves 350.
  wait(0.5);
  tapPrice("Add Customer");
  EXPECT_EQ(get("TotalRuby"), 500);
  wait(0.2);
  tapPrice("Add Customer");
  EXPECT_EQ(get("TotalRuby"), 350);
}

// The inset of SS_Booster_Info.png, in parts of the picture: 350 of its 410 wide, 86 of its 425
// high.
TEST_F(ShopTest, EachBoostersInfoKeepsItsWordsWithinTheInsetOfItsPanel) {
  constexpr float kLeft = 30.f / 410, kRight = 380.f / 410, kBottom = 40.f / 425,
                  kTop = 126.f / 425;
  openShop();
  for (const char* name : {"Add Customer", "Buy Time", "Get 2nd Chance", "Instant Cook",
                           "Burn Proofer", "Double Coin", "Instant Serve", "Magic Serve All"}) {
    SCOPED_TRACE(name);
    tapOnCard(name, "SS_Booster_Que_Icon.png");
    wait(0.7);
    const std::vector<rig::Shown> all = shown();
    const auto info = std::ranges::find(all, "SS_Booster_Info.png", &rig::Shown::picture);
    ASSERT_NE(info, all.end());
    const Box panel = info->box;
    const Box inset{panel.left + kLeft * panel.width(), panel.bottom + kBottom * panel.height(),
                    panel.left + kRight * panel.width(), panel.bottom + kTop * panel.height()};
    // Over the panel, below its middle.
    const auto words = std::find_if(info, all.end(), [&](const rig::Shown& one) {
      return !one.text.empty() && one.centre().y < panel.centre().y;
    });
    ASSERT_NE(words, all.end());
    // The intersection equals the words' own box only if that box lies wholly within the inset.
    EXPECT_EQ(words->box.intersection(inset), words->box) << words->text;
    tap(kClose);
    wait(0.7);
  }
}

TEST_F(ShopTest, EachTapOnANoticesCloseIsHeardButTheNoticeGoesOnce) {
  constexpr auto kInfo = "SS_Booster_Info.png", kMessage = "NotEnoughPopup.png";
  constexpr auto kAsk = "SS_Booster_Que_Icon.png", kPrice = "SS_Booster_PriceButton.png";
  constexpr auto kOk = "NotEnoughOK.png", kHeard = "PopupCloseSound.wav";
  const struct {
    const char* card;
    const char* opener;
    int gems;
    std::string_view close;
    const char* notice;
    std::vector<std::string> heard;  // at each tap
  } notices[] = {
      {"Get 2nd Chance", kAsk, 500, kClose, kInfo, {kHeard}},
      {"Add Customer", kPrice, 500, kOk, kMessage, {kHeard}},
      {"Add Customer", kPrice, 149, kOk, kMessage, {}},
  };
  for (const auto& one : notices) {
    SCOPED_TRACE(testing::Message() << one.card << " with " << one.gems << " gems");
    set("TotalRuby", one.gems);
    openShop();
    tapOnCard(one.card, one.opener);
    wait(1);
    ASSERT_TRUE(shows(one.notice));
    takeSounds();
    tap(one.close);
    wait(0.05);
    tap(one.close);
    // Both taps are heard, so the sounds expected for one tap are doubled.
    std::vector<std::string> twice = one.heard;
    twice.insert(twice.end(), one.heard.begin(), one.heard.end());
    EXPECT_EQ(takeSounds(), twice);
    // The notice still shows 0.55 s after the first tap and has gone at 0.6 s. A close begun again
    // by the second tap would last until about 0.65 s.
    wait(0.5);
    EXPECT_TRUE(shows(one.notice));
    wait(0.05);
    EXPECT_FALSE(shows(one.notice)) << "the close began again";
  }
}

TEST_F(ShopTest, EachPreLevelLessonLeadsFromTheLevelListThroughTheShopToPlay) {
  // The last entry points into the shared state, so it is read after the level has started and not
  // when the table is built.
  const std::tuple<int, std::string_view, std::string_view, bool*> lessons[] = {
      {16, "LevelStart_Booster_Burn.png", "TotalBurnProofBooster", &state.BurnproofUse},
      {19, "LevelStart_Booster_FastCook.png", "TotalInstantCookBooster", &state.InstantCookUse},
      {23, "LevelStart_Booster_DoubleMoney.png", "TotalPaisaDoubleBooster", &state.DoubleMoneyUse}};
  for (const auto& [level, button, count, isUsed] : lessons) {
    SCOPED_TRACE(level);
    // The levels before the lesson's are marked as completed, so that the player really stands at
    // that level.
    for (int done = 1; done < level; ++done) set(completionKey(done, 1), 1);
    set("KD_Level_Open", level);
    state.isLevelCompleted = true;  // The map then opens the level's hub.
    worldMap();
    wait(2);
    tap(button);
    wait(kOpening);
    expectMarksOn(kFree);
    // Until the free boosters are taken the lesson ignores the close; afterwards the marks move on
    // to it.
    tap(kClose);
    ASSERT_TRUE(hasLayer("MainShopScreen"));

    tap(kFree);
    EXPECT_EQ(get(count), 3);
    expectMarksOn(kClose);
    tap(kClose);
    wait(0.5);
    // The first tap on this button led to the shop. Now that there are three boosters it picks one
    // for the level, and starting play brings the count to 2.
    tap(button);
    wait(0.5);
    tap("MLS_PlayBtn.png");
    wait(1.5);
    EXPECT_TRUE(hasLayer("Loading_Screen"));
    EXPECT_EQ(get(count), 2);
    EXPECT_TRUE(*isUsed);
  }
}

TEST_F(ShopTest, TheMagicDishLessonRunsOnceAndTakesNoBoostersAway) {
  set("TotalMagicDishUnLock", true);
  set("TotalMagicDishBooster", 7);
  // Chosen before the shop opens, which then shows the lesson's marks on the free button.
  state.isShowingIndication = ShopTutorial::MagicDish;
  openShop();
  expectMarksOn(kFree);
  tap(kFree);
  // A stock of 7 stays as it is: the lesson neither adds to it nor sets it to three.
  EXPECT_EQ(get("TotalMagicDishBooster"), 7);
  tap(kClose);
  EXPECT_TRUE(isBackOnMap());

  openShop();
  EXPECT_FALSE(shows("IndicationBG3.png"));
}

TEST_F(ShopTest, ALessonHoldsTheListStillAndIgnoresWhatIsTooDearButStillSells) {
  set("BurnProofBoosterUnLock", true);
  state.isShowingIndication = ShopTutorial::BurnProof;
  openShop();
  // If the list scrolled, the marks would no longer lie on the free button.
  drag({512, 150}, {512, 550});
  // Without gems this tap would bring up the message in a normal shop; during a lesson nothing
  // appears.
  tapPrice("Get 2nd Chance");
  wait(1);
  expectMarksOn(kFree);
  EXPECT_FALSE(shows("NotEnoughPopup.png"));

  set("TotalRuby", 150);
  // With 150 gems the sale goes through in the middle of the lesson: the 3 of a fresh save become
  // 6.
  tapPrice("Get 2nd Chance");
  EXPECT_EQ(get("TotalAddSecondChanceBooster"), 6);
}

TEST_F(ShopTest, ALessonForALockedBoosterOpensANormalShop) {
  // The booster's unlock flag is not set, so no marks appear and the close works at once.
  state.isShowingIndication = ShopTutorial::MagicDish;
  openShop();
  EXPECT_FALSE(shows("IndicationBG3.png"));
  tap(kClose);
  EXPECT_TRUE(isBackOnMap());
}

TEST_F(ShopTest, ARescueOfferOpensTheShopAndGetsThePlayerBack) {
  set("TotalAddCustomerBooster", 0);
  playForOneCustomer();
  // Nobody is served, so the customer is lost and the offer comes up within a minute.
  ASSERT_TRUE(waitUntil([this] { return hasLayer("ExtraCustomer_Popup"); }, 60));
  wait(kOpening);
  // With neither a booster nor the gems for the offer, accepting it leads to the shop.
  tap("SortGems_Yes.png");
  wait(kOpening);
  set("TotalRuby", 150);
  tapPrice("Add Customer");
  wait(0.7);
  // A successful purchase also ends in a message with this button, which must go before the shop
  // can be closed.
  tap("NotEnoughOK.png");
  wait(0.7);
  tap(kClose);

  // The offer is still waiting under the shop. Accepting it now uses one of the three boosters
  // just bought and leaves only the kitchen.
  tap("SortGems_Yes.png");
  wait(1);
  EXPECT_THAT(layers(), testing::ElementsAre("PlayArea_1"));
  EXPECT_EQ(get("TotalAddCustomerBooster"), 2);
}

}  // namespace
}  // namespace game
