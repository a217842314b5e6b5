/*
 * Plays kitchen levels by taps and waits, and reads the result from what is shown, heard or saved.
 * Equipment and boosters go into the save before play(), which defines the level, launches the
 * game and opens the level. play() also stores the kitchen's design and the goal, so make(),
 * serve(), progress() and taps on the worktop depend on it having run. Dishes follow the recipe
 * book: make() works through the steps of a recipe, and serve() taps the first place of its
 * container.
 */
#include "kitchen_fixture.h"

#include "app/restaurants.h"
#include "app/shared_state.h"

namespace game::kitchens {

KitchenTest::KitchenTest() {
  game.launch();
  game.set("FirstTimePA1", 1000);
  game.set("FirstTimeVPPA", 100);
  game.set("FirstTimePA3PA", 100);
}

int KitchenTest::plainLevel(int kitchen) { return restaurant(kitchen).firstLevel; }

LevelData KitchenTest::ordering(std::vector<Order> customers, int goal, GoalMode mode) {
  return {.goalMode = mode, .goal = goal, .customers = std::move(customers)};
}

void KitchenTest::equip(int kitchen, int places) {
  const KitchenDesign& tables = kitchenDesign(kitchen);
  const auto unlock = [this](const auto& thing) {
    for (const StoreKey& key : thing.unlockKeys) game.set(key, 1);
  };
  const auto giveCookTime = [this](const auto& station) {
    // A time already in the save is kept; 5 s goes in just where the value is 0.
    if (game.get(station.cookTimeKey) == 0) game.set(station.cookTimeKey, 5);
  };
  std::ranges::for_each(tables.toppings, unlock);
  std::ranges::for_each(tables.machines, unlock);
  std::ranges::for_each(tables.machines, giveCookTime);
  std::ranges::for_each(tables.stations, giveCookTime);
  for (const auto& station : tables.stations) game.set(station.countKey, places);
  for (const auto& container : tables.containers) game.set(container.countKey, places);
}

void KitchenTest::giveBoosters(int each) {
  for (auto key : {"LoliPopBooster_UnLock", "TotalMagicDishUnLock", "InstantServeUnLock"}) {
    game.set(key, 1);
  }
  for (auto key : {"TotalLoliPopBooster", "TotalMagicDishBooster", "TotalInstaServeBooster"}) {
    game.set(key, each);
  }
}

void KitchenTest::play(int level, const LevelData& data, rig::PreLevelBoosters boosters) {
  // Levels past kLastLevel belong to the last kitchen and are not put to RestaurantForLevel().
  design_ = &kitchenDesign(level > kLastLevel ? kKitchenCount : RestaurantForLevel(level));
  goal_ = data.goal;
  game.defineLevel(level, 1, data);
  game.launch();
  game.level(level, 1, boosters);
  game.wait(kUntilPlay);
}

// Zooms about the screen's centre, then stretches x and takes the drop off y. With zoom 1.1,
// Scale_XY 1.2 and drop 10, a point at (100, 50) from the centre lands at (132, 45) from it.
Vec2 KitchenTest::onScreen(Vec2 onPlayLayer) const {
  const Scenery& scenery = design().scenery;
  const Vec2 zoomed = (onPlayLayer - kScreenCentre) * scenery.zoom;
  return kScreenCentre + Vec2{zoomed.x * state.Scale_XY, zoomed.y - scenery.drop};
}

void KitchenTest::startCooking(const RawFoodDesign& food) {
  tapOnWorktop(food.source.at);
  if (food.portions) game.tap(food.portions->fresh);
}

void KitchenTest::make(int code) {
  for (const RecipeStep& step : recipeFor(design(), *design().dishWithCode(code)).steps) {
    if (step.topping) tapOnWorktop(step.topping->source.at);
    if (step.food) {
      startCooking(*step.food);
      // The time is read from the save at this moment, so a test that changes it after play() has
      // to cook by its own taps.
      game.wait(state.InstantCookUse ? 0.1 : game.get(step.station->cookTimeKey));
      tapOnWorktop(step.station->slots.front().at);
    }
    // A machine works without a tap and gets up to 8 s; other steps get no extra time. A failure
    // here leaves make() alone, and the calling test runs on.
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(step.makes); }, step.machine ? 8 : 0))
        << step.makes;
  }
}

void KitchenTest::serve(int code) {
  tapOnWorktop(recipeFor(design(), *design().dishWithCode(code)).container->places.front().at);
}

void KitchenTest::makeAndServe(int code) {
  make(code);
  ASSERT_TRUE(game.waitUntil([&] { return game.shows(design().orderIcon(code)); }, 10));
  serve(code);
}

void KitchenTest::throwAway(const ManualStationDesign& station) {
  tapOnWorktop(station.slots.front().at);
  tapOnWorktop(station.slots.front().at);
}

void KitchenTest::expectHeard(const std::vector<HeardTap>& taps) {
  for (const HeardTap& tap : taps) {
    // Drops what was heard earlier, so that the next takeSounds() holds this tap and its wait
    // alone.
    game.takeSounds();
    game.tap(tap.picture);
    game.wait(tap.thenWait);
    SCOPED_TRACE(testing::Message() << "tap " << &tap - taps.data() << ", on " << tap.picture);
    EXPECT_EQ(game.takeSounds(), tap.heard);
    EXPECT_TRUE(!tap.thenShows || game.shows(tap.thenShows));
  }
}

int KitchenTest::priceInSave(int kitchen, int code) const {
  int price = 0;
  for (const StoreKey& part : kitchenDesign(kitchen).dishWithCode(code)->paidFor) {
    price += game.get(part);
  }
  return price;
}

int KitchenTest::progress() const {
  for (const rig::Shown& one : game.shown()) {
    // The slash keeps a goal of 7 from matching "3/17". stoi() stops at the slash, so "52/9000"
    // gives 52.
    if (one.text.ends_with("/" + std::to_string(goal_))) return std::stoi(one.text);
  }
  throw std::runtime_error("no goal on screen");
}

bool KitchenTest::waitForLayer(std::string_view name, double mostSeconds) {
  return game.waitUntil([&] { return game.hasLayer(name); }, mostSeconds);
}

void KitchenTest::takeOffer(std::string_view offer) { pressInPopup(offer, "SortGems_Yes.png"); }

void KitchenTest::continueFromPause() {
  pressInPopup("Pause_Screen_Popup", "PauseScreen_Continue.png");
}

void KitchenTest::pressInPopup(std::string_view popup, std::string_view button) {
  ASSERT_TRUE(game.hasLayer(popup)) << popup;
  game.wait(1.1);
  game.tap(button);
  ASSERT_TRUE(game.waitUntil([&] { return !game.hasLayer(popup); }, 2));
}

void EachKitchenTest::playEquipped(const LevelData& data, int places,
                                   rig::PreLevelBoosters boosters) {
  equip(GetParam(), places);
  play(plainLevel(GetParam()), data, boosters);
}

int EachKitchenTest::basicDish() {
  return codesCookableIn(kitchenDesign(GetParam()), plainLevel(GetParam())).front();
}

}  // namespace game::kitchens
