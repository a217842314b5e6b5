// A hub's ingredient or equipment tab. It sells the items of one table a step at a time, for coins
// or, when they fall short, for all coins plus gems.
#pragma once

#include "app/game_layer.h"
#include "upgrades/upgrade_table.h"

namespace game {

class ItemGrid;
class ItemPanel;
class TopUpPopup;

class UpgradeTab : public GameLayer {
 public:
  explicit UpgradeTab(const UpgradeTable& table);

 private:
  void onButtonClick(int item);
  void OpenItemDetails(int item);
  void OpenLockPopup(int item);
  void UpgradeAction();
  void OnClickUpgradeBtn(int item);
  void AfterUpgrade(int item);
  void OpenShopforDiamound(int item, int price, int gems);
  void PurchaseMethod(int item, int gems);
  void CloseMethod2();
  void Tap_Sound();

  void buyStep(int item, int coins, int gems);

  const UpgradeTable& table_;
  ItemGrid& grid_;
  ItemPanel& panel_;
  TopUpPopup* topUp_ = nullptr;
  // From the press to the popup's close, so that the terms on offer cannot go stale.
  bool isOfferingTopUp_ = false;
};

// Restaurants count from 1.
std::unique_ptr<UpgradeTab> makeUpgradeTab(int restaurant, UpgradeKind kind);

}  // namespace game
