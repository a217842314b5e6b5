/*
 * Finds a tab's table by restaurant and kind, handing out references to constants.
 */
#include "upgrades/upgrade_table.h"

#include "app/restaurants.h"

namespace game {
namespace {

struct RestaurantTables {
  const UpgradeTable& ingredients;
  const UpgradeTable& equipment;
};

// A restaurant's place here is its number less 1, so the order matters.
constexpr std::array<RestaurantTables, kPlayableRestaurants> kTables{{
    {kNoodlesIngredients, kNoodlesEquipment},
    {kDovOrirodIngredients, kDovOrirodEquipment},
    {kPunjabiTadkaIngredients, kPunjabiTadkaEquipment},
    {kZorivOzivivIngredients, kZorivOzivivEquipment},
    {kRadazeRovaIngredients, kRadazeRovaEquipment},
}};

}  // namespace

const UpgradeTable& upgradeTable(int restaurant, UpgradeKind kind) {
  // Restaurant 1 reads entry 0; a number outside the list makes at() throw.
  const RestaurantTables& tables = kTables.at(restaurant - 1);
  return kind == UpgradeKind::Ingredients ? tables.ingredients : tables.equipment;
}

}  // namespace game
