// The right of an upgrade tab: the selected item's name, its values now and after the next step,
// what that step costs, and the upgrade button.
#pragma once

#include "app/prelude.h"
#include "upgrades/upgrade_item.h"

namespace game {

inline constexpr Color kUpgradeInk{162, 83, 40};

class ItemPanel : public Node {
 public:
  ItemPanel(float nameY, Callback onUpgrade);

  void showDetails(const UpgradeItem& item);
  void showLock(const UpgradeItem& item);

 private:
  void begin(const UpgradeItem& item, bool isForSale);
  void addValueRow(const Ladder& ladder, const UpgradeItem& item);
  void addCost(int price);
  void addFigure(int figure, Vec2 at);

  Label& name_;
  Button& upgradeButton_;
  Node* details_;
  // It makes room for the gem row, and stays there afterwards.
  bool isPriceRaised_ = false;
};

}  // namespace game
