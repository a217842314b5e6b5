// What only the sixth kitchen does.
#include "app/shared_state.h"
#include "kitchen_fixture.h"

namespace game::kitchens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays level 121 to check what sets the sixth kitchen apart: what works before its keys are
// written, how sandwiches are restocked, which foods must wait for others, and where the controls
// sit. The kitchen tests use the shared fixture and call equip() before play() when they need
// stoves and food. The screen test builds its own rig, because the frame size is fixed when a rig
// is made.
constexpr int kLevel = 121;

using SixthKitchen = KitchenTest;

TEST_F(SixthKitchen, WithItsKeysUnwrittenOnlyBoostersServeAndOnlyTipsAndCombosPay) {
  giveBoosters(1);
  // No equip() call comes first, so the raw foods below do nothing when tapped. The goal of 7 has
  // to be met by the tip and the combo of one magic dish.
  play(kLevel, ordering({{1, 5, 9}}, 7));
  EXPECT_EQ(game.get("FirstTimeCVPA"), 10000);
  game.wait(kUntilOrder);
  for (auto raw : {"PA6_Duck_Raw.png", "PA6_Bean_Raw.png", "PA6_Sandwich_Raw_2.png"}) game.tap(raw);
  EXPECT_THAT(game.takeSounds(), IsEmpty());
  for (auto absent : {"PA6_Duck_Pan.png", "PA6_Bread_Raw.png", "PA6_Croissant_Tray.png",
                      "PA6_PotatoChips_Plate_1.png"}) {
    EXPECT_FALSE(game.shows(absent)) << absent;
  }

  game.tap("KD_PA_MagicDish.png");
  EXPECT_TRUE(game.showsText("Tasty"));
  // Heights grow upwards, so the tip's text must be centred above the top of the combo's for both
  // to be readable.
  EXPECT_GT(game.findText("+3").value().centre().y, game.findText("+3 Combo").value().box.top);
  EXPECT_TRUE(waitForLayer("LevelComplete_Popup", 2.1));  // No curtain falls first.
  EXPECT_EQ(state.CurrentViewCoin, 7);
}

TEST_F(SixthKitchen, SandwichesAreLaidOutAtTheStartUsedUpAndLaidOutAgainFromTheCrate) {
  const auto fresh = [this] { return game.all("PA6_Sandwich_Raw_2.png").size(); };
  equip(6, 2);
  play(kLevel, ordering({{5}}));
  EXPECT_EQ(fresh(), 3u);
  for (int tap = 0; tap < 3; ++tap) game.tap("PA6_Sandwich_Raw_2.png");
  EXPECT_EQ(fresh(), 1u);  // The third found no griller.
  // One sandwich is still lying there, so the crate fills up to three and does not add three more.
  game.tap("PA6_Sandwich_Raw.png");
  EXPECT_EQ(fresh(), 3u);
}

TEST_F(SixthKitchen, ADuckWaitsForBeansAndASausageForBread) {
  equip(6, 1);
  play(kLevel, ordering({{4}}), {.instantCook = true});
  game.tap("PA6_Duck_Raw.png");
  game.wait(0.1);
  game.takeSounds();
  // The duck is tapped before there are beans and has to stay in its pan, since the second tap on
  // it below is what moves the plate from picture 2 to 3.
  for (auto tap : {"PA6_Duck_Pan.png", "PA6_Bean_Raw.png", "PA6_Bread_Raw.png"}) game.tap(tap);
  EXPECT_TRUE(game.shows("PA6_Cassoulet_Plate_2.png"));
  for (auto tap : {"PA6_Duck_Pan.png", "PA6_Sausage_Raw.png"}) game.tap(tap);
  EXPECT_TRUE(game.shows("PA6_Cassoulet_Plate_3.png"));
  // The first tap that nothing took has started the oven ahead of its time.
  EXPECT_THAT(game.takeSounds(), ElementsAre(kSizzleSound, CommonTap));
}

void expectClearOf(const rig::Shown& control, const std::vector<rig::Shown>& dishes) {
  constexpr float kEmptyMargin = 12;  // in the two pictures together
  for (const rig::Shown& dish : dishes) {
    // A control may reach up to 12 below a dish's top edge: with its bottom at 600, a dish that
    // ends at 610 passes and one at 613 fails.
    EXPECT_GE(control.box.bottom + kEmptyMargin, dish.box.top) << control.picture;
  }
}

TEST(SixthKitchenHud, ItsButtonsKeepTheirPlacesOnEveryFrameAndItCoversNoOrderedDish) {
  for (const engine::Size frame : {engine::Size{1200, 720}, {2400, 1080}}) {
    rig::Rig game({.frame = frame});
    game.defineLevel(kLevel, 1, {.goal = 1, .customers = std::vector(4, Order{1, 1, 1})});
    game.level(kLevel, 1, {.doubleMoney = true});
    game.wait(20);
    const std::vector<rig::Shown> dishes = game.all("PA15_Customer_Item_1.png");
    // Four customers with three dishes each. With fewer on show, the checks below would skip some
    // places.
    ASSERT_EQ(dishes.size(), 12u);
    for (auto control :
         {"KD_PA_Panel.png", "KD_PA_Pause.png", "KD_PA_LockBtn.png", "VP_Booster_Icon_4.png"}) {
      expectClearOf(game.find(control).value(), dishes);
    }
    EXPECT_NEAR(game.all("KD_PA_LockBtn.png").front().centre().x, 40, 0.1);
    // The same point must hit the pause button on both frames, although one is twice as wide as
    // the other.
    game.tap(Vec2{985, 667});
    EXPECT_TRUE(game.hasLayer("Pause_Screen_Popup"));
  }
}

}  // namespace
}  // namespace game::kitchens
