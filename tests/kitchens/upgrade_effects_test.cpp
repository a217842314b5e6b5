// The upgrade tabs and the kitchens share nothing but key names, so each step that is sold is
// played here: it must pay more, add a place or cook faster, as its panel says.
#include <map>
#include <utility>

#include "kitchen_fixture.h"
#include "upgrades/upgrade_table.h"

namespace game::kitchens {
namespace {

class UpgradeEffects : public EachKitchenTest {
 protected:
  // What the whole kitchen achieves in the respect that `unit` stands for. More is better.
  int measure(Unit unit) {
    game.level(plainLevel(GetParam()), 1);
    game.wait(kUntilPlay);
    if (unit == Unit::Coins) return earningsOfTheWholeMenu();
    return unit == Unit::Seconds ? secondsOfFoodStandingReady() : places();
  }

  static LevelData orderingTheWholeMenu() {
    std::vector<Order> orders(kCounterSlots);
    int turn = 0;
    for (const Dish& dish : kitchenDesign(GetParam()).dishes) {
      orders[turn++ % kCounterSlots].push_back(dish.code);
    }
    return ordering(orders);
  }

 private:
  int earningsOfTheWholeMenu() {
    game.wait(17);  // Four customers have ordered.
    game.tap("KD_PA_InstantServe.png");
    return progress();
  }

  int secondsOfFoodStandingReady() {
    // A station's last food: naan shows its ready picture while it still bakes.
    for (const auto& station : design().stations) startCooking(station.foods.back());
    game.wait(0.5);
    int total = 0;
    for (int second = 0; second < 7; ++second, game.wait(1)) {
      for (const auto& station : design().stations) total += game.shows(station.foods.back().ready);
      for (const auto& machine : design().machines) total += game.shows(machine.makes);
    }
    return total;
  }

  int places() {
    for (const auto& station : design().stations) {
      for (std::size_t i = 0; i < station.slots.size(); ++i) startCooking(station.foods.front());
    }
    int total = std::ssize(game.all("Kachori_oil_Progress_1.png"));  // One dial for each slot.
    for (const auto& container : design().containers) total += game.all(container.empty).size();
    return total;
  }
};

TEST_P(UpgradeEffects, EveryStepImprovesItsKitchenInEachRespectThatItNames) {
  for (const Unlock& unlock : kitchenDesign(GetParam()).unlocks) game.set(unlock.key, 1);
  giveBoosters(99);
  play(plainLevel(GetParam()), orderingTheWholeMenu());

  std::map<Unit, int> before;
  for (const Unit unit : {Unit::Coins, Unit::Plates, Unit::Seconds}) before[unit] = measure(unit);
  for (const UpgradeKind kind : {UpgradeKind::Ingredients, UpgradeKind::Equipment}) {
    for (const UpgradeItem& item : upgradeTable(GetParam(), kind).items) {
      ASSERT_FALSE(item.isMaxed()) << item.name;
      for (int step = 1; step <= std::ssize(item.prices); ++step) {
        item.saveNextRung();
        for (const Ladder& ladder : item.ladders) {
          const Unit unit = ladder.unit == Unit::Stoves ? Unit::Plates : ladder.unit;
          const int was = std::exchange(before[unit], measure(unit));
          EXPECT_GT(before[unit], was) << item.name << ", step " << step << ": " << ladder.key;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Restaurant, UpgradeEffects, testing::Range(1, 6),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game::kitchens
