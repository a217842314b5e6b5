// The fourth and fifth kitchens' own sounds, machines and arrivals.
#include "app/shared_state.h"
#include "kitchen_fixture.h"

namespace game::kitchens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kClick = "Common_Tap.wav";
constexpr auto kSizzle = "vada put in fry.wav";
constexpr auto kReady = "served.wav";

using ZorivOziviv = KitchenTest;

TEST_F(ZorivOziviv, PlatesAreServedInSilenceAndGlassesAreToppedInSilence) {
  equip(4, 1);
  play(61, ordering({{6, 9, 3}, {5}}));
  game.wait(7.1);
  // Each row holds a picture, a time in seconds and the exact sounds expected at that step. Empty
  // braces demand silence, so a stray sound fails the test as surely as a missing one.
  expectHeard({
      {"PA4_Churos_Raw.png", 0, {kSizzle}},
      {"PA4_Puff_Raw.png", 0, {kSizzle}},
      {"PA4_Puff_Oven.png", 5.1, {kReady, kReady}},
      {"PA4_Churos_Texture_2.png", 0, {kClick}},
      {"PA4_Churos_Gems.png", 0, {}},
      {"PA4_Churos_Cream.png", 0, {kClick}},
      {"PA4_Churos_Plate_3.png", 2.1, {}},
      {"PA4_Puff_Texture_2.png", 0, {kClick}},
      {"PA4_Puff_WhiteCream.png", 0, {kClick}},
      {"PA4_Puff_Plate_3.png", 0, {}},
      {"PA4_White_Cream.png", 0, {}},
      {"PA4_Cherry.png", 0, {}},
      {"PA4_Leaf.png", 0, {}},  // A glass takes cherry or mint, not both.
      {"PA4_Mango_Glass_4.png", 0, {kClick}},
      {"PA4_Mango_Glass_1.png", 6.1, {kReady}},
  });
  // The three dishes of the first order count with one tip for three. The order for 5 adds nothing
  // to the sum.
  EXPECT_EQ(progress(), priceInSave(4, 6) + priceInSave(4, 9) + priceInSave(4, 3) + tipFor(3));
}

TEST_F(ZorivOziviv, AnOvenDoorIsOpenOnlyWhileItsPuffIsDone) {
  play(61, ordering({{8}}));
  const auto closedDoors = [this] { return game.all("PA4_Puff_Oven.png").size(); };
  EXPECT_EQ(game.all("PA4_Puff_Oven_Lock.png").size(), 2u);
  game.tap("PA4_Puff_Raw.png");
  game.wait(4.9);
  // Three closed doors stand beside two locks, so the locked ovens show closed doors as well and
  // the third is the one baking. It opens between 4.9 and 5.1 seconds, which leaves two, and
  // closes again once the puff is taken.
  EXPECT_EQ(closedDoors(), 3u);
  game.wait(0.2);
  EXPECT_EQ(closedDoors(), 2u);
  game.tap("PA4_Puff_Texture_2.png");
  EXPECT_EQ(closedDoors(), 3u);
}

TEST_F(ZorivOziviv, TheClockRunsWithTheBlenderLockedAndServingGlassesDoesNotHoldItUp) {
  // Both passes run the same script. Without the blender the serving brings in no money, but the
  // clock has to read the same 54 of 60 seconds, so neither the lock nor the serving may hold it
  // up.
  for (const bool hasBlender : {false, true}) {
    LevelData level = ordering({{1, 1, 1}});
    level.isTimed = true;
    level.seconds = 60;
    game.set("PA4_MangoShake_UnLock", hasBlender);
    play(61, level, {.instantCook = true});
    game.wait(kUntilOrder + 0.2);
    for (int glass = 0; glass < 3; ++glass) {
      serve(1);
      game.wait(0.8);
    }
    EXPECT_EQ(progress() > 0, hasBlender);
    EXPECT_EQ(state.TotalTime, 54);
  }
}

using RadazeRova = KitchenTest;

TEST_F(RadazeRova, PlainToastIsNotServedAndOnlyACupcakeChimes) {
  equip(5, 1);
  play(91, ordering({{1, 5, 12}, {9}}));
  game.wait(7.1);
  expectHeard({
      {"PA5_Toast_Raw_1.png", 0, {kSizzle}},
      {"PA5_Momos_Raw_1.png", 5.1, {kSizzle, kReady, kReady}},
      {"PA5_Bread_Texture_2.png", 0, {kClick}},
      {"PA5_Bread_Plate_2.png", 0, {}},
      {"PA5_MayoCream.png", 0, {}},
      {"PA5_Honey.png", 0, {kClick}},
      {"PA5_Bread_Plate_3.png", 0.6, {}},
      {"PA5_Momos_Texture_2.png", 0, {kClick}},
      {"PA5_Momos_Plate_2.png", 2.1, {}},
      {"PA5_Pineapple.png", 0, {kClick}},
      {"PA5_Avocado_Plate_3.png", 5.1, {kSizzle, kReady, kClick}},
      {"PA5_Cupcake_Glass_2.png", 0.6, {kClick, "Right_Sign.wav"}},
  });
  // The tip belongs to the order of three; the single cupcake adds its bare price.
  EXPECT_EQ(progress(), priceInSave(5, 1) + priceInSave(5, 5) + priceInSave(5, 12) + tipFor(3) +
                            priceInSave(5, 9));
}

TEST_F(RadazeRova, ACupcakeGoesToAnOrderOfItsFirstCodeBeforeAnEarlierOneOfItsSecond) {
  // The customer who wants 10 comes first and the one who wants 9 second. One cupcake is served
  // after both have had time to arrive, and the later customer's picture has to be the one that
  // goes.
  play(91, ordering({{10}, {9}}));
  game.wait(9);
  serve(9);
  game.wait(0.6);
  EXPECT_TRUE(game.shows("PA5_Customer_Item_10.png"));
  EXPECT_FALSE(game.shows("PA5_Customer_Item_9.png"));
}

using ZorivAndRadaze = KitchenTest;

TEST_F(ZorivAndRadaze, OnlyInTheFifthDoesALateArrivalCallTheNext) {
  for (const int kitchen : {4, 5}) {
    // Both kitchens get the same orders and the same waits, so a difference can only come from the
    // kitchen's own rule. Just the sixth customer orders 8, which makes that icon the sign that
    // the next one was called.
    play(plainLevel(kitchen), ordering({{5}, {5}, {5}, {5}, {5}, {8}}), {.instantCook = true});
    game.wait(17);
    makeAndServe(5);  // This walk-out brings the fifth customer.
    game.wait(6.7);
    makeAndServe(5);  // This one frees a place in time for the call, but ends after it.
    game.wait(8.2);
    EXPECT_EQ(game.shows(design().orderIcon(8)), kitchen == 5);
  }
}

TEST_F(ZorivAndRadaze, OnlyInTheFourthDoBoosterButtonsAnswerUnderTheStartPanel) {
  giveBoosters(1);
  // Sounds from the level's opening are dropped before the tap, so what is returned was caused by
  // the button alone.
  const auto heardIn = [this](int level) {
    game.level(level, 1);
    game.wait(1.2);
    game.takeSounds();
    game.tap("KD_PA_CandyBtn.png");
    return game.takeSounds();
  };
  EXPECT_THAT(heardIn(61), ElementsAre(kClick));
  EXPECT_THAT(heardIn(91), IsEmpty());
  // The click in the fourth kitchen is an answer without a use: after a tap in each kitchen the
  // one booster given is still there.
  EXPECT_EQ(game.get("TotalLoliPopBooster"), 1);
}

}  // namespace
}  // namespace game::kitchens
