/*
 * Walks a kitchen's tables backwards, from a dish's picture to the empty container it starts on,
 * and takes as the dish's first level the highest unlock met on the way. The level filter repeats
 * that walk for each dish. Recipes keep pointers into the kitchen they were read from, so it must
 * outlive them.
 */
#include "kitchens/design/recipes.h"

#include <algorithm>
#include <stdexcept>

namespace game::kitchens {
namespace {

RecipeStep stepThatMakes(const KitchenDesign& kitchen, const PictureName& stage) {
  for (const ToppingDesign& topping : kitchen.toppings) {
    if (topping.makes == stage) return {.onto = topping.onto, .makes = stage, .topping = &topping};
  }
  for (const MachineDesign& machine : kitchen.machines) {
    if (machine.makes == stage) return {.onto = machine.onto, .makes = stage, .machine = &machine};
  }
  for (const ManualStationDesign& station : kitchen.stations) {
    for (const RawFoodDesign& food : station.foods) {
      if (food.makes != stage) continue;
      return {.onto = food.onto, .makes = stage, .station = &station, .food = &food};
    }
  }
  throw std::logic_error("Nothing in " + kitchen.className + " makes " + stage);
}

// The step of a raw food takes the keys of its station.
const std::vector<StoreKey>& unlockKeysOf(const RecipeStep& step) {
  if (step.topping) return step.topping->unlockKeys;
  return step.machine ? step.machine->unlockKeys : step.station->unlockKeys;
}

int levelThatUnlocks(const KitchenDesign& kitchen, const RecipeStep& step) {
  int level = 0;
  for (const Unlock& unlock : kitchen.unlocks) {
    if (std::ranges::count(unlockKeysOf(step), unlock.key)) level = std::max(level, unlock.level);
  }
  return level;
}

}  // namespace

Recipe recipeFor(const KitchenDesign& kitchen, const Dish& dish) {
  Recipe recipe{};
  for (PictureName stage = dish.picture; !recipe.container;) {
    const RecipeStep step = stepThatMakes(kitchen, stage);
    // The walk ends at the container, so each step goes in at the front to keep cooking order.
    // Dish 8 of dovOrirodKitchen() gives naan, paneer, mayonnaise, carrot, with levels 13, 13, 17
    // and 26, hence 26.
    recipe.steps.insert(recipe.steps.begin(), step);
    recipe.firstLevel = std::max(recipe.firstLevel, levelThatUnlocks(kitchen, step));
    stage = step.onto;
    const auto container = std::ranges::find(kitchen.containers, stage, &ContainerDesign::empty);
    if (container != kitchen.containers.end()) recipe.container = &*container;
  }
  return recipe;
}

std::vector<int> codesCookableIn(const KitchenDesign& kitchen, int level) {
  std::vector<int> codes;
  for (const Dish& dish : kitchen.dishes) {
    if (recipeFor(kitchen, dish).firstLevel <= level) codes.push_back(dish.code);
  }
  return codes;
}

}  // namespace game::kitchens
