// The first upgrade that a player buys: the noodles' first ingredient, on which their tab opens.
#pragma once

#include "upgrades/upgrade_table.h"

// Its price, as its table sets it.
inline int firstUpgradesPrice() {
  return game::upgradeTable(1, game::UpgradeKind::Ingredients).item(1).prices.front();
}
