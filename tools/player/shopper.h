// Spends a restaurant's winnings on its upgrades, and never a gem. The shopper saves up for the
// best bargain, and thinks more of a stove or a plate than of a dearer ingredient.
#pragma once

#include "player/navigator.h"
#include "upgrades/upgrade_table.h"

namespace player {

// What has been bought of all that a restaurant sells.
struct Purchases {
  int steps = 0;
  int allSteps = 0;
  int coins = 0;
  int allCoins = 0;
};

class Shopper {
 public:
  Shopper(Hands& hands, Navigator& navigator, int restaurant);

  // Buys what the wallet allows of what has been unlocked up to that level. It begins in the
  // restaurant's hub, and may leave another tab open.
  void shop(int levelsPlayed);
  Purchases purchases() const;

 private:
  struct Ware {
    Tab tab;
    const game::UpgradeTable* table;
    int number;
    int stepsBought = 0;

    const game::UpgradeItem& item() const { return table->item(number); }
    int price() const { return item().prices.at(stepsBought); }
    double costForItsUse() const;
  };

  Ware* bestBargain(int levelsPlayed);
  void buyStep(Ware& ware);

  Hands& hands_;
  Navigator& navigator_;
  int restaurant_;
  std::vector<Ware> wares_;
};

}  // namespace player
