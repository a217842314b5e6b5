/*
 * Buys one step at a time: bestBargain picks a ware, shop checks its price against the wallet, and
 * buyStep finds the button and pays. They all go by stepsBought, which sets a ware's next price,
 * tells when it is sold out and feeds the sums in purchases. Only buyStep raises it.
 */
#include "player/shopper.h"

#include <algorithm>
#include <numeric>

#include "engine/text.h"

namespace player {
namespace {

using engine::format;
using game::UpgradeKind;

constexpr double kWorthOfEquipment = 2.5;

// A tile has one picture as a button and another when selected, so both are looked for under the
// same number.
Navigator::Tiles itemTiles(const Glance& glance, const game::UpgradeTable& table) {
  Navigator::Tiles tiles;
  for (int number = 1; number <= std::ssize(table.items); ++number) {
    for (const char* pictures : {table.buttonPictures, table.selectedPictures}) {
      if (const Shown* tile = glance.picture(format(pictures, number))) tiles[number] = *tile;
    }
  }
  return tiles;
}

// The dots on the badge at the tile's foot. Nothing while the badge is out of view.
std::optional<int> levelShownOn(const Shown& tile, const Glance& glance) {
  const Vec2 foot{tile.centre().x, tile.box.bottom};
  const auto dots = std::ranges::count_if(glance.shown, [&](const Shown& one) {
    return one.picture.starts_with("US_Dot_") && one.box.contains(foot);
  });
  return dots > 0 ? std::optional<int>(dots) : std::nullopt;
}

}  // namespace

double Shopper::Ware::costForItsUse() const {
  // One ladder in a unit other than coins is enough, whatever the tab. At 500 such a ware weighs
  // 200, and so goes before an ingredient at 250.
  const bool isEquipment = std::ranges::any_of(
      item().ladders, [](const game::Ladder& ladder) { return ladder.unit != game::Unit::Coins; });
  return price() / (isEquipment ? kWorthOfEquipment : 1);
}

Shopper::Shopper(Hands& hands, Navigator& navigator, int restaurant)
    : hands_(hands), navigator_(navigator), restaurant_(restaurant) {
  // Ingredients are listed first, and bestBargain replaces its choice only for a lower cost, so
  // they win a tie.
  for (const auto& [tab, kind] : {std::pair{Tab::Ingredients, UpgradeKind::Ingredients},
                                  std::pair{Tab::Equipment, UpgradeKind::Equipment}}) {
    const game::UpgradeTable& table = game::upgradeTable(restaurant, kind);
    for (int number = 1; number <= std::ssize(table.items); ++number) {
      wares_.push_back({tab, &table, number});
    }
  }
}

void Shopper::shop(int levelsPlayed) {
  while (Ware* ware = bestBargain(levelsPlayed)) {
    // Stops at the best bargain even if a cheaper ware could be paid for.
    if (ware->price() > navigator_.wallet()) return;
    buyStep(*ware);
  }
}

Shopper::Ware* Shopper::bestBargain(int levelsPlayed) {
  Ware* best = nullptr;
  for (Ware& ware : wares_) {
    const game::UpgradeItem& item = ware.item();
    // Must come before the costs are compared, as price() throws once no step is left.
    if (ware.stepsBought == std::ssize(item.prices)) continue;
    // A lock at level 12 holds after 11 levels and is open after 12.
    if (item.lock && item.lock->level > levelsPlayed) continue;
    if (!best || ware.costForItsUse() < best->costForItsUse()) best = &ware;
  }
  return best;
}

void Shopper::buyStep(Ware& ware) {
  const std::string name(ware.item().name);
  navigator_.openHub(restaurant_, ware.tab);
  const auto tile = navigator_.scrollTo(
      ware.number, [&](const Glance& glance) { return itemTiles(glance, *ware.table); });
  if (!tile) throw DeadEnd("found no button for the upgrade " + name);
  hands_.tap(tile->centre());

  // In a game that was begun earlier, the step may have been bought already.
  const Glance glance = hands_.look();
  // If the top level were 4 and the item had 3 prices, it would start at level 1. With one step
  // tallied, a badge showing 2 means that the next step is still to be bought, and 3 that it has
  // been. A badge out of view counts as the first level, so the purchase is tried.
  const int firstLevel = game::kTopUpgradeLevel - std::ssize(ware.item().prices);
  const int shownLevel = levelShownOn(*tile, glance).value_or(firstLevel);
  const Shown* button = glance.picture("US_UpgradeBtn.png");
  if (button && shownLevel <= firstLevel + ware.stepsBought) {
    const int change = navigator_.wallet() - ware.price();
    hands_.tap(button->centre());
    if (navigator_.wallet() != change) throw DeadEnd("could not buy " + name + " at its price");
  }
  // Also counts a step that was found bought, or the same price would come up for ever.
  ++ware.stepsBought;
}

Purchases Shopper::purchases() const {
  Purchases sum;
  for (const Ware& ware : wares_) {
    const std::vector<int>& prices = ware.item().prices;
    sum.steps += ware.stepsBought;
    sum.allSteps += std::ssize(prices);
    // Prices of 100, 200 and 400 with two steps taken add 300 here and 700 to allCoins.
    sum.coins += std::reduce(prices.begin(), prices.begin() + ware.stepsBought);
    sum.allCoins += std::reduce(prices.begin(), prices.end());
  }
  return sum;
}

}  // namespace player
