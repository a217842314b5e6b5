// The first kitchen's own sounds, timings and habits.
#include "kitchen_fixture.h"
#include "kitchens/cooking/worktop.h"

namespace game::kitchens {
namespace {

using testing::Contains;
using testing::IsEmpty;

using Noodles = KitchenTest;

// Two plain bowls stand ready. The tomato fits neither and makes no sound; the egg goes on the
// first bowl, and the meat ball, which that bowl can no longer take, on the second. Nobody has
// ordered dish 2, so serving it leaves it in place.
TEST_F(Noodles, AToppingGoesOnTheFirstBowlThatCanTakeItAndAPlatedDishStays) {
  equip(1, 2);
  play(1, ordering({{6}}), {.instantCook = true});
  make(1);
  make(1);
  game.takeSounds();
  game.tap("PA1_Tomato_Toppings.png");
  EXPECT_THAT(game.takeSounds(), IsEmpty());
  game.tap("PA1_Egg_Toppings.png");
  game.tap("PA1_Meat_Ball_Toppings.png");
  game.wait(kUntilOrder);
  serve(2);
  serve(2);
  ASSERT_TRUE(game.shows("PA1_Noodles_Bowl_3.png") && game.shows("PA1_Noodles_Bowl_5.png"));
  EXPECT_LT(game.find("PA1_Noodles_Bowl_3.png")->centre().x,
            game.find("PA1_Noodles_Bowl_5.png")->centre().x);

  // With no bowl free, the noodles stay in their pan.
  game.tap("PA1_Noodles_Raw.png");
  game.wait(0.1);
  game.tap("PA1_Noodles_Pan_3.png");
  EXPECT_TRUE(game.shows("PA1_Noodles_Pan_3.png"));
}

TEST_F(Noodles, BurnProofFoodStaysReadyAndTheBoostersInUseShowOnTheHud) {
  play(1, ordering(std::vector(9, Order{6})), {.burnProof = true, .doubleMoney = true});
  game.tap("PA1_Noodles_Raw.png");
  // Well past kUntilBurnt, after which unprotected noodles would have burnt.
  game.wait(40);
  EXPECT_TRUE(game.shows("PA1_Noodles_Pan_3.png"));
  EXPECT_THAT(game.takeSounds(), Contains("served.wav"));
  EXPECT_NEAR(game.find("VP_Booster_Icon_1.png").value().centre().y, 737, 0.1);
  EXPECT_TRUE(game.shows("VP_Booster_Icon_4.png"));
  EXPECT_FALSE(game.shows("VP_Booster_Icon_3.png"));
}

TEST_F(Noodles, EveryStepFromPanToCustomerHasItsSoundAtItsTime) {
  equip(1, 1);
  play(1, ordering({{2, 6}}));
  // The second tap on the raw noodles finds the only pan taken and has no tap sound; what is heard
  // comes from its 4.9 s wait, in which the order appears at 4.5 s. The next 0.2 s take in the
  // moment the noodles are done, at about 5 s.
  expectHeard({
      {"PA1_Pasta_Bowl_1.png", 0, {}},
      {"PA1_Noodles_Raw.png", 0, {"Common_Tap.wav"}},
      {"PA1_Noodles_Raw.png", 4.9, {"Popup_Open_Sound.wav"}},
      {"PA1_Noodles_Pan_2.png", 0.2, {"served.wav"}},
      {"PA1_Noodles_Pan_3.png", 0, {"Common_Tap.wav"}},
      {"PA1_Egg_Toppings.png", 0, {"Common_Tap.wav"}},
      {"PA1_Noodles_Bowl_3.png", 0.3, {"Common_Tap.wav", "Right_Sign.wav"}},
      {"PA1_Noodles_Bowl_1.png", 0.7, {"served.wav"}},
      {"PA1_Pasta_Bowl_2.png", 0.2, {"Food_GiveTap.wav"}},
  });
}

TEST_F(Noodles, ABackRowBowlThatNobodyWantsTwitchesAndKeepsItsDishAndSize) {
  equip(1, 3);
  play(1, ordering({{6}}), {.instantCook = true});
  for (int bowl = 0; bowl < 3; ++bowl) make(1);
  game.wait(kUntilOrder);
  // Looks the bowl up afresh at each call, as its box changes during the twitch. The picture
  // listed first is taken for the back row's.
  const auto backBowl = [this] { return game.all("PA1_Noodles_Bowl_2.png").front().box; };
  const Box atRest = backBowl();
  game.tap(atRest.centre());
  game.wait(0.05);
  EXPECT_NEAR(backBowl().width(), 1.2 * atRest.width(), 0.5);
  game.wait(0.5);
  EXPECT_NEAR(backBowl().width(), atRest.width(), 0.01);
  EXPECT_EQ(progress(), 0);
}

// A noodle dish held in vain against an order's icon widens its bowl for a tenth of a second,
// over the bounce of the tap; icons passed over together widen it as one.
TEST_F(Noodles, ADishPassedOverWidensItsBowlOverTheTapBounce) {
  // In the first case the order wants the dish and the bowl just bounces. In the second and third,
  // icons for dish 6 come before the one that takes it, and in the last nobody takes it. Three
  // icons passed over must widen the bowl no more than one.
  const struct {
    std::vector<Order> orders;
    bool isPassedOver;
  } cases[] = {{{{1}}, false}, {{{6}, {1}}, true}, {{{6, 6}, {6, 1}}, true}, {{{6}}, true}};
  equip(1, 1);
  for (const auto& [orders, isPassedOver] : cases) {
    SCOPED_TRACE(testing::PrintToString(orders));
    play(1, ordering(orders), {.instantCook = true});
    game.wait(kUntilOrder + 4);
    make(1);
    const Box atRest = game.find("PA1_Noodles_Bowl_2.png").value().box;
    game.tap(atRest.centre());
    // Full or emptied, and not the dish that flies off.
    const auto bowl = [&] {
      std::vector<rig::Shown> bowls = game.all("PA1_Noodles_Bowl_1.png");
      std::ranges::copy(game.all("PA1_Noodles_Bowl_2.png"), std::back_inserter(bowls));
      // Several bowls may be in the list, so the one nearest to where the tapped bowl stood is
      // measured.
      return std::ranges::min(
                 bowls, {},
                 [&](const rig::Shown& one) { return (one.centre() - atRest.centre()).length(); })
          .box;
    };
    game.wait(0.05);
    // After 0.05 s a plain bounce is 1.1 times as large both ways, while a passed-over bowl is 1.2
    // times as wide at its resting height. A 100 wide bowl thus measures 110 or 120.
    EXPECT_NEAR(bowl().width(), (isPassedOver ? 1.2 : 1.1) * atRest.width(), 0.5);
    EXPECT_NEAR(bowl().height(), (isPassedOver ? 1 : 1.1) * atRest.height(), 0.5);
    game.wait(0.05);
    if (isPassedOver) {
      EXPECT_NEAR(bowl().width(), atRest.width(), 0.5);
    }
    game.wait(0.3);
    EXPECT_NEAR(bowl().width(), atRest.width(), 0.01);
  }
}

TEST_F(Noodles, APastaIconOutlastsANoodleIconByAMoment) {
  play(1, ordering({{1, 6}}), {.instantCook = true});
  game.wait(kUntilOrder);
  make(1);
  serve(1);
  // The noodle icon must be gone after 0.25 s. The pasta icon is still there at that time and gone
  // a sixtieth of a second later, so longer waits here would hide the difference.
  game.wait(0.25);
  EXPECT_FALSE(game.shows("PA1_Customet_Item_1.png"));
  ASSERT_TRUE(game.waitUntil([this] { return game.shows("PA1_Pasta_Bowl_2.png"); }, 8));
  serve(6);
  game.wait(0.25);
  EXPECT_TRUE(game.shows("PA1_Customet_Item_6.png"));
  game.wait(1 / 60.0);
  EXPECT_FALSE(game.shows("PA1_Customet_Item_6.png"));
}

TEST_F(Noodles, EachOfThreeDishesFliesToItsOwnRow) {
  for (const Order& order : {Order{6, 1, 1}, {1, 6, 1}, {1, 1, 6}}) {
    play(1, ordering({order}));
    game.wait(6.1);
    // Read before serving, while the icon is still in the order. In flight, the dish must be
    // within half an icon's height of that row, which tells the three rows apart.
    const Box row = game.find("PA1_Customet_Item_6.png").value().box;
    serve(6);
    game.wait(0.23);
    const Vec2 flying = game.find("PA1_Pasta_Bowl_2.png").value().centre();
    EXPECT_NEAR(flying.y, row.centre().y, row.height() / 2);
  }
}

// The save is changed once play has begun, and the price is read before that. Noodles ready after
// 5.1 s, and not 50, and paid at the old price show that the level keeps the values it started
// with. make() would wait the new 50 s, hence the single taps.
TEST_F(Noodles, PricesAndCookTimesAreThoseOfTheSetUp) {
  play(1, ordering({{1, 1}}));
  const int price = priceInSave(1, 1);
  game.set("Noodles_Coin", 50);
  game.set("NoodlesFryTime", 50);
  game.tap("PA1_Noodles_Raw.png");
  game.wait(5.1);
  game.tap("PA1_Noodles_Pan_3.png");
  serve(1);
  EXPECT_EQ(progress(), price);
}

TEST_F(Noodles, TheFiresBurnOnInAPause) {
  play(1, ordering({{1}}));
  game.tap("KD_PA_Pause.png");
  // The fire may be at any picture when the pause opens, so the test waits for a change from that
  // one, either way.
  const bool wasFirstFrame = game.shows("PA1_Fire_1.png");
  EXPECT_TRUE(game.waitUntil([&] { return game.shows("PA1_Fire_1.png") != wasFirstFrame; }, 0.2));
}

TEST_F(Noodles, ItemResetBringsABowlBackAndWakesThePot) {
  play(1, ordering({{1}}));
  game.wait(7);
  ASSERT_EQ(game.all("PA1_Pasta_Bowl_2.png").size(), 1u);
  // Searches depth first, children before the node itself, and gives null if there is no Worktop.
  // The lambda gets itself as an argument because it cannot call itself by name. The result is
  // used unchecked below, so a level must be open.
  const auto worktopIn = [](const auto& self, Node& node) -> Worktop* {
    for (const auto& child : node.children()) {
      if (Worktop* found = self(self, *child)) return found;
    }
    return dynamic_cast<Worktop*>(&node);
  };
  worktopIn(worktopIn, *director().scene())->ItemReset(6, 2);
  game.wait(6);
  EXPECT_EQ(game.all("PA1_Pasta_Bowl_2.png").size(), 2u);
}

TEST_F(Noodles, AReplayRepeatsEveryToppingLessonButTheLast) {
  equip(1, 2);
  for (const auto& [level, stage] : {std::pair{3, 3}, {5, 5}, {7, 7}, {8, 1000}}) {
    // Set again in each round, as a replay of level 3, 5 or 7 turns the stage back to that number.
    // Level 8 leaves it at 1000 and shows no lesson.
    game.set("FirstTimePA1", 1000);
    play(level, ordering({{1}}));
    EXPECT_EQ(game.get("FirstTimePA1"), stage);
    EXPECT_EQ(game.shows("IndicationBG.png"), stage != 1000);
  }
}

}  // namespace
}  // namespace game::kitchens
