// The third kitchen's own habits: one tandoor for two foods, and two machines that wake each other.
#include "kitchen_fixture.h"

namespace game::kitchens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays level 31 of the third kitchen by tapping pictures and letting game time pass, then checks
// which pictures, texts and sounds result. Equipment, boosters and saved keys are set before
// play() starts the level. takeSounds() hands over what was heard since it was last called, so a
// bare call before a step discards earlier noise. Some waits come in pairs, one ending just before
// an event is due and one just after.
constexpr auto kRawNaan = "PA3_Naan_Raw.png";
constexpr auto kRawKebab = "PA3_Kabab_Raw.png";
constexpr auto kLassi = "PA3_Lassi_Glass_2.png";
constexpr auto kSamosa = "PA3_Samosa_Plate_2.png";
constexpr auto kTimer = "Kachori_oil_Progress_BG_1.png";

using PunjabiTadka = KitchenTest;

TEST_F(PunjabiTadka, NaanAndKebabShareTheTandoorAndEachTakesOnlyItsOwnToppingsInTurn) {
  equip(3, 2);
  play(31, ordering({{8}}), {.instantCook = true});
  game.wait(kUntilOrder);
  // Each row is a tap, a wait, the sounds that follow and a picture that must then show. The kebab
  // takes the first place and the naan the second, so the third raw tap finds the tandoor full and
  // stays silent. The kebab's plate refuses salad until the rice is on it.
  expectHeard({
      {kRawKebab, 0.1, {"vada put in fry.wav", "served.wav"}, "PA3_Kabab_Texture_2.png"},
      {kRawNaan, 0.1, {"vada put in fry.wav", "served.wav"}, "PA3_Naan_Texture_7.png"},
      {kRawNaan, 0.1, {}, "PA3_Kabab_Texture_2.png"},
      {"PA3_Naan_Stove_2.png", 0.1, {"Common_Tap.wav"}, "PA3_Naan_Plate_2.png"},
      {"PA3_Rice_Raw.png", 0.1, {}, "PA3_Naan_Plate_2.png"},
      {"PA3_sarson.png", 0.1, {}, "PA3_Naan_Plate_2.png"},
      {"PA3_Buttor_Chicken.png", 0.1, {"Common_Tap.wav"}, "PA3_Naan_Plate_3.png"},
      {"PA3_Naan_Stove_1.png", 0.1, {"Common_Tap.wav"}, "PA3_Kabab_Plate_2.png"},
      {"PA3_Buttor_Chicken.png", 0.1, {}, "PA3_Kabab_Plate_2.png"},
      {"PA3_Salad_Raw.png", 0.1, {}, "PA3_Kabab_Plate_2.png"},
      {"PA3_Rice_Raw.png", 0.1, {"Common_Tap.wav"}, "PA3_Kabab_Plate_3.png"},
      {"PA3_Salad_Raw.png", 0.1, {"Common_Tap.wav"}, "PA3_Kabab_Plate_4.png"},
      {"PA3_Kabab_Plate_4.png", 0.1, {}, "PA3_Kabab_Plate_1.png"},
      {kRawNaan, 0.1, {"vada put in fry.wav", "served.wav"}, "PA3_Naan_Texture_7.png"},
      {"PA3_Naan_Stove_1.png", 0.1, {"Common_Tap.wav"}, "PA3_Naan_Plate_2.png"},
  });
}

TEST_F(PunjabiTadka, ASamosaGoesToItsFirstCodeBeforeItsSecondAndTheFryerRestartsAtOnce) {
  equip(3, 1);
  // The customer who wants 12 comes first, so serving by arrival would clear item 12. Item 11 must
  // go instead.
  play(31, ordering({{12}, {11}}));
  game.wait(9);
  game.takeSounds();
  game.tap(kSamosa);
  EXPECT_THAT(game.takeSounds(), ElementsAre("Food_GiveTap.wav", "vada put in fry.wav"));
  // Finding the dial is not enough: a bottom edge below 0 would mean that the screen's lower edge
  // cuts it off.
  EXPECT_GE(game.find(kTimer).value().box.bottom, 0);
  game.wait(5.1);
  EXPECT_THAT(game.takeSounds(), ElementsAre("served.wav", "Common_Tap.wav"));
  EXPECT_FALSE(game.shows("PA3_Customer_Item_11.png"));
  EXPECT_TRUE(game.shows("PA3_Customer_Item_12.png"));
}

TEST_F(PunjabiTadka, AMangoLassiSetsThePotGoingSoThatItsGlassIsRefilledSooner) {
  equip(3, 1);
  giveBoosters(0);
  play(31, ordering({{10, 1}}));
  game.wait(7.1);
  game.takeSounds();
  game.tap("PA3_Lassi_Mango.png");
  game.wait(2);
  EXPECT_THAT(game.takeSounds(), IsEmpty());
  EXPECT_FALSE(game.shows(kTimer));

  // Even a booster button with none left wakes the machines, a second later.
  game.tap("KD_PA_CandyBtn.png");
  game.wait(5);
  game.takeSounds();
  serve(10);
  // Together with the 0.2 below, this places the refill between 1.9 and 2.1 seconds after the
  // serve.
  game.wait(1.9);
  EXPECT_THAT(game.takeSounds(), ElementsAre("Common_Tap.wav", "Right_Sign.wav"));
  EXPECT_FALSE(game.shows(kLassi));
  game.wait(0.2);
  EXPECT_TRUE(game.shows(kLassi));
}

TEST_F(PunjabiTadka, OnlyTapsOnTheTandoorThrowFoodAwayAndTheBreakIsToldOnScreen) {
  LevelData level = ordering({{1}, {1}});
  level.noDustbin = true;
  play(31, level);
  game.tap(kRawNaan);
  game.tap(kRawKebab);
  game.wait(kUntilBurnt);
  // Where the food's box would lie if it were taken to be on the play layer.
  for (int tap = 0; tap < 2; ++tap) tapOnWorktop({74, 110});
  EXPECT_TRUE(game.shows("PA3_Naan_Texture_8.png"));

  // The kebab went in second, so two taps on the second place throw it out and leave the burnt
  // naan in the first.
  for (int tap = 0; tap < 2; ++tap) game.tap("PA3_Naan_Stove_2.png");
  EXPECT_FALSE(game.shows("PA3_Kabab_Texture_3.png"));
  EXPECT_TRUE(game.shows("PA3_Naan_Texture_8.png"));
  EXPECT_LE(game.findText("Don't Use Dustbin").value().box.right, kDesignSize.width);
}

TEST_F(PunjabiTadka, TheFirstVisitSpeaksOfNaanThenKebabAndStartsOverWhenItIsLeft) {
  constexpr auto kKebabText = "Customer wants a Seekh Kebab. Let's get cooking!";
  const LevelData level = ordering({{1}, {5, 9}});
  game.set("FirstTimePA3PA", 0);
  play(31, level);
  game.tap(kScreenCentre);
  EXPECT_TRUE(game.showsText("Customer Wants a Naan!"));
  game.tap(kRawKebab);
  EXPECT_FALSE(game.shows("PA3_Kabab_Texture_1.png"));
  game.tap(kRawNaan);
  game.wait(2.1);
  EXPECT_TRUE(game.shows(kLassi));
  game.tap("PA3_Naan_Stove_1.png");
  serve(1);
  game.wait(0.9);
  EXPECT_FALSE(game.showsText(kKebabText) || game.isInputOn());
  game.wait(0.2);
  EXPECT_TRUE(game.showsText(kKebabText));
  game.tap(kRawKebab);
  EXPECT_FALSE(game.showsText(kKebabText));

  // The key is not reset here, so the greeting shows that a lesson left halfway begins again from
  // its first step.
  play(31, level);
  EXPECT_TRUE(game.showsText("Welcome Chef! Customer wants a Naan Let's get cooking!"));
}

TEST_F(PunjabiTadka, ATimedLevelShowsAClockThatAPauseStopsAndDeparturesLeaveAlone) {
  LevelData level = ordering({{9}, {1}, {1}});
  level.isTimed = true;
  level.seconds = 60;
  play(31, level);
  EXPECT_TRUE(game.shows("KD_PA_Clock_Icon.png"));
  game.wait(7.1);
  serve(9);
  // Long enough for the served customer to leave, which takes 1.2 seconds in this kitchen. The
  // clock then reads 52. Had the 20 seconds of pause counted, the last reading would be near 31,
  // not 51.
  game.wait(1.4);
  EXPECT_TRUE(game.showsText("52"));
  game.tap("KD_PA_Pause.png");
  game.wait(20);
  continueFromPause();
  game.wait(1);
  EXPECT_TRUE(game.showsText("51"));
}

}  // namespace
}  // namespace game::kitchens
