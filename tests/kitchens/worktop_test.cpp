// Stations, containers and toppings.
#include "kitchen_fixture.h"

namespace game::kitchens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Equipment = EachKitchenTest;

TEST_P(Equipment, ACountAboveItsPlacesShowsThemAllAndEverySlotTakesItsOwnTap) {
  for (const ManualStationDesign& station : kitchenDesign(GetParam()).stations) {
    playEquipped(ordering({{basicDish()}}), 9, {.instantCook = true});
    for (const ContainerDesign& kind : design().containers) {
      EXPECT_EQ(game.all(kind.empty).size(), kind.places.size()) << kind.empty;
    }
    const RawFoodDesign& food = station.foods.back();
    // Some food is laid onto something that a topping has to make first, so that topping's source
    // is tapped before each start. When no topping makes what food.onto names, the search gives
    // end() and the tap is left out.
    const auto base = std::ranges::find(design().toppings, food.onto, &ToppingDesign::makes);
    // Nine starts are tried, yet the ready count below must equal station.slots.size(): with two
    // slots, for example, the starts from the third on must add nothing.
    for (int i = 0; i < 9; ++i) {
      if (base != design().toppings.end()) tapOnWorktop(base->source.at);
      startCooking(food);
    }
    game.wait(0.5);
    EXPECT_EQ(game.all(food.ready).size(), station.slots.size()) << food.ready;
    // One tap goes to each slot's own position. A slot that did not answer would leave its ready
    // picture up, and the count of food.makes would fall short.
    for (const SlotDesign& slot : station.slots) tapOnWorktop(slot.at);
    EXPECT_THAT(game.all(food.ready), IsEmpty()) << food.ready;
    EXPECT_EQ(game.all(food.makes).size(), station.slots.size()) << food.makes;
  }
}

TEST_P(Equipment, MachinesFillEveryContainerAndEachOneServesAtItsOwnTap) {
  for (const MachineDesign& machine : kitchenDesign(GetParam()).machines) {
    const auto& dishes = kitchenDesign(GetParam()).dishes;
    // The search result is dereferenced with no test against end(), so each machine must make
    // something that is the picture of a dish in the same kitchen.
    const Dish& dish = *std::ranges::find(dishes, machine.makes, &Dish::picture);
    playEquipped(ordering({Order(3, dish.code), {dish.code}}), 3);
    const int cookTime = game.get(machine.cookTimeKey);
    // This wait and the 0.2 below close in on the moment of filling: nothing at cookTime plus 0.9
    // seconds, all three at cookTime plus 1.1.
    game.wait(1 + cookTime - 0.1);
    EXPECT_FALSE(game.shows(machine.makes));
    game.wait(0.2);
    EXPECT_EQ(game.all(machine.makes).size(), 3u) << machine.makes;

    for (const Place& place : recipeFor(design(), dish).container->places) tapOnWorktop(place.at);
    EXPECT_EQ(game.all(machine.onto).size(), 3u) << machine.onto;
    game.wait(0.6 + cookTime);
    EXPECT_EQ(game.all(machine.makes).size(), 3u) << machine.makes;
  }
}

TEST_P(Equipment, FoodBurnsTwentySecondsAfterItIsReadyAndGoesWithTwoTapsInOneSecond) {
  for (const ManualStationDesign& station : kitchenDesign(GetParam()).stations) {
    const RawFoodDesign& food = station.foods.front();
    playEquipped(ordering(std::vector(9, Order{basicDish()})));
    startCooking(food);
    // Food is ready after five seconds and burns twenty later, so the change is due at 25: still
    // ready at 24.9, burnt by 25.1.
    game.wait(24.9);
    EXPECT_TRUE(game.shows(food.ready));
    game.wait(0.2);
    // These taps come a full second apart, so the burnt food stays. The tap after the loop follows
    // the second one with no wait, and that pair throws it away.
    for (int tap = 0; tap < 2; ++tap) {
      game.wait(1);
      tapOnWorktop(station.slots.front().at);
      ASSERT_TRUE(game.shows(food.burnt)) << food.burnt;
    }
    game.takeSounds();
    tapOnWorktop(station.slots.front().at);
    EXPECT_FALSE(game.shows(food.burnt));
    EXPECT_THAT(game.takeSounds(), ElementsAre(design().flow.dustbinSound));
    startCooking(food);
    game.wait(0.1);
    EXPECT_TRUE(game.shows(food.cooking));
  }
}

TEST_P(Equipment, APauseHoldsEveryStationAndCustomerUntilPlayGoesOn) {
  playEquipped(ordering({{basicDish()}}), 9);
  for (const ManualStationDesign& station : design().stations) {
    for (std::size_t i = 0; i < station.slots.size(); ++i) startCooking(station.foods.front());
  }
  // Gathers the percent of each shown picture that has one, in the order shown, so one comparison
  // of two lists covers all the dials.
  const auto dials = [this] {
    std::vector<float> percents;
    for (const rig::Shown& one : game.shown()) {
      if (one.percent) percents.push_back(*one.percent);
    }
    return percents;
  };
  // At 4.8 seconds the food is just short of ready, so the pause catches its dials part of the
  // way.
  game.wait(4.8);
  game.tap("KD_PA_Pause.png");
  const std::vector<float> before = dials();
  game.takeSounds();
  // Longer than the 25 seconds from raw to burnt, so a station that kept running would move a dial
  // or make a sound.
  game.wait(40);
  EXPECT_EQ(dials(), before);
  EXPECT_THAT(game.takeSounds(), IsEmpty());

  continueFromPause();
  game.wait(3);
  for (const ManualStationDesign& station : design().stations) {
    EXPECT_EQ(game.all(station.foods.front().ready).size(), station.slots.size());
  }
  for (const MachineDesign& machine : design().machines) EXPECT_TRUE(game.shows(machine.makes));
}

TEST_P(Equipment, EachUnlockOpensItsItemInItsLevelForGood) {
  for (const Unlock& unlock : kitchenDesign(GetParam()).unlocks) {
    SCOPED_TRACE(unlock.item);
    // This has to come before the unlock level is played, since the item stays open afterwards;
    // the third play checks just that.
    play(plainLevel(GetParam()), ordering({{basicDish()}}));
    EXPECT_FALSE(game.shows(unlock.item));
    play(unlock.level, ordering({{basicDish()}}));
    game.wait(1);
    EXPECT_TRUE(game.shows(unlock.item));
    play(plainLevel(GetParam()), ordering({{basicDish()}}));
    EXPECT_TRUE(game.shows(unlock.item));
  }
}

// Range leaves out its end, so the suite runs for kitchens 1 to 6.
INSTANTIATE_TEST_SUITE_P(Kitchen, Equipment, testing::Range(1, 7),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game::kitchens
