/*
 * Finds a kitchen's design by number, and a dish or order icon in it by code.
 */
#include "kitchens/design/kitchen_design.h"

#include <algorithm>

#include "engine/text.h"

namespace game::kitchens {

const Dish* KitchenDesign::dishWithCode(int code) const {
  const auto dish = std::ranges::find(dishes, code, &Dish::code);
  return dish == dishes.end() ? nullptr : &*dish;
}

PictureName KitchenDesign::orderIcon(int code) const {
  return engine::format(counter.orderIcons, code);
}

const KitchenDesign& kitchenDesign(int number) {
  // Built on the first call and kept, so the returned references stay valid. Kitchens count from
  // 1, and at throws for a number outside the table.
  static const std::array<KitchenDesign, kKitchenCount> designs{
      noodlesKitchen(),     dovOrirodKitchen(),  punjabiTadkaKitchen(),
      zorivOzivivKitchen(), radazeRovaKitchen(), sixthKitchen()};
  return designs.at(number - 1);
}

}  // namespace game::kitchens
