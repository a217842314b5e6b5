// The second kitchen's own sounds, pots, unlock shows and introductions.
#include "kitchen_fixture.h"

namespace game::kitchens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Progress of the first lessons, as a number in the save. The tests use two values: at 0 the
// welcome is still to come, at 3 the paneer hint is.
constexpr auto kStageKey = "FirstTimeVPPA";

class DovOrirod : public KitchenTest {
 protected:
  // For each of the first two places, whether its bowl holds that dish.
  std::vector<bool> filled(int code) const {
    const Dish& dish = *design().dishWithCode(code);
    const std::vector<rig::Shown> bowls = game.all(dish.picture);
    // A place counts as filled if a shown picture of the dish covers its point on the screen.
    const auto isFilled = [&](int place) {
      const Vec2 at = onScreen(recipeFor(design(), dish).container->places[place].at);
      return std::ranges::any_of(bowls, [&](const auto& bowl) { return bowl.box.contains(at); });
    };
    return {isFilled(0), isFilled(1)};
  }

  // Not a mere question: where cooking is allowed, the tap puts a chicken on the stove.
  bool canCook() {
    game.tap("PA2_Chicken_Raw.png");
    game.wait(0.1);
    return game.shows("PA2_Chicken_Texture_1.png");
  }
};

TEST_F(DovOrirod, EachIngredientWaitsForTheOneUnderItAndOnlyATapThatActsIsHeard) {
  const std::vector<std::string> click{"Common_Tap.wav"};
  equip(2, 1);
  play(11, ordering({{8}}), {.instantCook = true});
  game.wait(kUntilOrder + 0.1);
  // A row gives the picture tapped, the seconds to wait, the sounds expected and a picture that
  // must then be shown. No sounds means that the tap did nothing. The chicken plate takes chicken,
  // kuboos, salad in that order, the paneer plate naan, paneer, mayonnaise, carrot; the silent
  // rows try a step too soon, tap a full pan or an unfinished plate.
  expectHeard({
      {"PA2_Chicken_Raw.png",
       0.6,
       {"vada put in fry.wav", "served.wav"},
       "PA2_Chicken_Texture_2.png"},
      {"PA2_Kuboos_Raw.png", 0.6, {}, "PA2_Chicken_Plate_1.png"},
      {"PA2_Chicken_Stove.png", 0.6, click, "PA2_Chicken_Plate_2.png"},
      {"PA2_Chicken_Salad.png", 0.6, {}, "PA2_Chicken_Plate_2.png"},
      {"PA2_Kuboos_Raw.png", 0.6, click, "PA2_Chicken_Plate_3.png"},
      {"PA2_Chicken_Salad.png", 0.6, click, "PA2_Chicken_Plate_4.png"},
      {"PA2_Chicken_Plate_4.png", 0.6, click, "PA2_Chicken_Plate_4.png"},  // Nobody has ordered it.
      {"PA2_PannerTikka_Raw.png",
       0.6,
       {"Common_Tap.wav", "vada put in fry.wav", "served.wav"},
       "VP_Bhaji_Texture_2.png"},
      {"PA2_PannerTikka_Raw.png", 0.6, {}, "VP_Bhaji_Texture_2.png"},
      {"VP_Bhaji_Texture_2.png", 0.6, {}, "PA2_PannerTikka_Plate_1.png"},
      {"PA2_Naan_Raw.png", 0.6, click, "PA2_PannerTikka_Plate_2.png"},
      {"PA2_PannerTikka_Plate_2.png", 0.6, {}, "PA2_PannerTikka_Plate_2.png"},
      {"VP_Bhaji_Texture_2.png", 0.6, click, "PA2_PannerTikka_Plate_3.png"},
      {"PA2_Carrot_Raw.png", 0.6, {}, "PA2_PannerTikka_Plate_3.png"},
      {"PA2_Mayones.png", 0.6, click, "PA2_PannerTikka_Plate_4.png"},
      {"PA2_Carrot_Raw.png", 0.6, click, "PA2_PannerTikka_Plate_5.png"},
      {"PA2_PannerTikka_Plate_5.png",
       0.6,
       {"Common_Tap.wav", "Right_Sign.wav"},
       "PA2_PannerTikka_Plate_1.png"},
  });
}

TEST_F(DovOrirod, ACycleUnderWayFillsOnePhirniBowlButEverySoupBowl) {
  for (const auto& [code, fillsAll] : {std::pair{1, false}, {7, true}}) {
    SCOPED_TRACE(code);
    equip(2, 2);
    play(11, ordering({{code, code}}));
    game.wait(6.1);
    // Empties the second bowl, which starts its cycle; the first is still full until the serve
    // below.
    tapOnWorktop(recipeFor(design(), *design().dishWithCode(code)).container->places[1].at);
    game.wait(2.5);  // The second bowl's cycle has 3 s to go.
    serve(code);
    game.wait(2.9);
    EXPECT_THAT(filled(code), ElementsAre(false, false));
    game.wait(0.2);
    // 3.1 s after the serve the second bowl's cycle is over. For soup, code 7, it fills the first
    // bowl along with it; for phirni, code 1, the first waits for a cycle of its own.
    EXPECT_THAT(filled(code), ElementsAre(true, fillsAll));
    game.wait(2.5);
    // A cycle lasts 2.5 + 3 = 5.5 s, and 2.9 + 0.2 + 2.5 = 5.6 s have passed since the first bowl
    // was emptied.
    EXPECT_THAT(filled(code), ElementsAre(true, true));
  }
}

TEST_F(DovOrirod, AReplayPopsEveryToppingInAgainButTheKuboos) {
  equip(2, 1);
  for (const auto& [level, topping] : {std::pair{15, "PA2_Kuboos_Raw.png"},
                                       {17, "PA2_Mayones.png"},
                                       {20, "PA2_Chicken_Salad.png"},
                                       {26, "PA2_Carrot_Raw.png"}}) {
    play(level, ordering({{1}}));
    game.wait(0.4);
    // At 0.4 s only the kuboos of level 15 is there already; the other three toppings have popped
    // in by 0.9 s.
    EXPECT_EQ(game.shows(topping), level == 15) << topping;
    game.wait(0.5);
    EXPECT_TRUE(game.shows(topping)) << topping;
  }
}

TEST_F(DovOrirod, AnIntroductionHoldsTheEarlierBoostersAndAllButTheLastHoldTheKitchen) {
  for (const int level : {12, 14, 20}) {
    SCOPED_TRACE(level);
    const bool playGoesOn = level == 20;
    giveBoosters(5);
    play(level, ordering({{2}}));
    EXPECT_FALSE(canCook());  // That tap only puts the board away.
    // The second tap is the one that tests the kitchen: the chicken cooks at level 20, and at 12
    // and 14 it is refused.
    EXPECT_EQ(canCook(), playGoesOn);
    game.wait(7);
    EXPECT_EQ(game.shows("PA2_Phirni_Bowl_2.png"), playGoesOn);
    game.tap("KD_PA_CandyBtn.png");
    // The candy can be spent only during the introduction of level 12, which takes the count from
    // 5 to 4. At 14 and 20 the tap must leave the 5 as they are, even though at 20 play goes on.
    EXPECT_EQ(game.get("TotalLoliPopBooster"), level == 12 ? 4 : 5);
  }
}

TEST_F(DovOrirod, TheFirstVisitComesBeforeAnIntroductionButNotBeforeThePaneerHint) {
  for (const auto& [level, stage] : {std::pair{12, 0}, {20, 0}, {13, 3}}) {
    game.set(kStageKey, 0);
    play(level, ordering({{2}}));
    EXPECT_EQ(game.showsText("Welcome Chef! Let's make Chicken."), stage == 0) << level;
    // Set to 0 above, the number stays there at 12 and 20, where the welcome is showing. At 13 the
    // game itself moves it on to 3 and leaves the welcome out.
    EXPECT_EQ(game.get(kStageKey), stage) << level;
  }
}

TEST_F(DovOrirod, ABrokenRuleEndsALeftOverLessonAndKeepsItPending) {
  game.set(kStageKey, 3);
  LevelData level = ordering(std::vector(9, Order{2}));
  // With this rule one customer who leaves unserved is enough to bring up the offer of a second
  // chance. The orders are for dish 2, while the taps below handle chicken.
  level.noLostCustomer = true;
  play(16, level);
  for (auto step : {"PA2_Chicken_Raw.png", "PA2_Chicken_Stove.png", "PA2_Chicken_Plate_2.png"}) {
    game.tap(step);
    game.wait(1.1);
  }
  ASSERT_TRUE(waitForLayer("SecondChance_Popup", 35));
  takeOffer("SecondChance_Popup");
  EXPECT_THAT(game.all("IndicationBG.png"), IsEmpty());
  EXPECT_TRUE(canCook());
  // The hints are gone and cooking is free again, yet the number is still 3, so the lesson has not
  // been marked as done.
  EXPECT_EQ(game.get(kStageKey), 3);
}

}  // namespace
}  // namespace game::kitchens
