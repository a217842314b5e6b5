// Reads a kitchen's tables as a recipe book: how a dish is made, and from which level on.
#pragma once

#include <vector>

#include "kitchens/design/kitchen_design.h"

namespace game::kitchens {

// One edge of the stage graph. It is the work of a topping, of a machine, or of a raw food
// together with its station.
struct RecipeStep {
  PictureName onto;
  PictureName makes;
  const ToppingDesign* topping = nullptr;
  const MachineDesign* machine = nullptr;
  const ManualStationDesign* station = nullptr;
  const RawFoodDesign* food = nullptr;
};

struct Recipe {
  const ContainerDesign* container;
  std::vector<RecipeStep> steps;  // from the empty container to the dish
  int firstLevel;                 // 0 when no level's unlock is needed
};

Recipe recipeFor(const KitchenDesign& kitchen, const Dish& dish);

// The item codes that can be made in `level`, once its own unlock has been shown.
std::vector<int> codesCookableIn(const KitchenDesign& kitchen, int level);

}  // namespace game::kitchens
