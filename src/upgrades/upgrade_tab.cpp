/*
 * Sells one table's items step by step. A tap in the grid selects an item and fills the panel, and
 * the panel's button acts on whatever the grid has selected at that moment. A price that the coins
 * cover is paid at once; a shortfall that the rubies cover leads, after a short delay, to a popup,
 * and both ways end in buyStep. isOfferingTopUp_ is held from that press until CloseMethod2, and
 * meanwhile item taps and upgrade presses do nothing.
 */
#include "upgrades/upgrade_tab.h"

#include "app/shared_state.h"
#include "upgrades/item_grid.h"
#include "upgrades/item_panel.h"
#include "upgrades/top_up_popup.h"

namespace game {
namespace {

constexpr double kTopUpDelay = 0.3;
constexpr int kTopUpOrder = 11;
constexpr double kEffectSeconds = 1.0;

}  // namespace

UpgradeTab::UpgradeTab(const UpgradeTable& table)
    : GameLayer(table.className),
      table_(table),
      grid_(add(std::make_unique<ItemGrid>(table, [this](int item) { onButtonClick(item); }))),
      panel_(add(std::make_unique<ItemPanel>(table.nameY, [this] { UpgradeAction(); }))) {
  if (table.clearsHubBackground) state.istextureChnage = false;
  // Uses grid_ and panel_, so it has to wait until both are built.
  OpenItemDetails(table.openingItem);
}

void UpgradeTab::onButtonClick(int item) {
  if (isOfferingTopUp_) return;
  logButton();
  Tap_Sound();
  if (grid_.isLocked(item)) {
    OpenLockPopup(item);
  } else {
    OpenItemDetails(item);
  }
}

void UpgradeTab::OpenItemDetails(int item) {
  grid_.select(item);
  panel_.showDetails(table_.item(item));
}

void UpgradeTab::OpenLockPopup(int item) {
  grid_.select(item);
  panel_.showLock(table_.item(item));
}

void UpgradeTab::UpgradeAction() {
  if (!isOfferingTopUp_) OnClickUpgradeBtn(grid_.selected());
}

void UpgradeTab::OnClickUpgradeBtn(int item) {
  if (table_.item(item).isMaxed()) return;
  const int price = table_.item(item).price();
  if (state.TotalCoin.value() >= price) {
    buyStep(item, price, 0);
  } else if (const int gems = gemsForShortfall(price); gems <= state.TotalRuby.value()) {
    isOfferingTopUp_ = true;
    // The values are captured by copy, since the locals are gone when the delay ends.
    after(kTopUpDelay, [=, this] { OpenShopforDiamound(item, price, gems); });
  }
}

void UpgradeTab::buyStep(int item, int coins, int gems) {
  AfterUpgrade(item);
  table_.item(item).saveNextRung();
  // For a top-up, coins is the whole balance, so this leaves 0.
  state.TotalCoin.set(state.TotalCoin.value() - coins);
  if (gems > 0) state.TotalRuby.set(state.TotalRuby.value() - gems);
  // Fills the panel again, now from the step just saved.
  OpenItemDetails(item);
}

void UpgradeTab::AfterUpgrade(int item) {
  playSound("UpgradeSound.wav");
  Node& button = grid_.button(item);
  addParticles(button, "UpgradeParticles.plist", button.size().centre())
      .run(sequence({delay(kEffectSeconds), removeSelf()}));
}

void UpgradeTab::OpenShopforDiamound(int item, int price, int gems) {
  const Callback onBuy = [=, this] { PurchaseMethod(item, gems); };
  const Callback onClose = [this] { CloseMethod2(); };
  topUp_ = &add(std::make_unique<TopUpPopup>(price, gems, onBuy, onClose), kTopUpOrder);
}

void UpgradeTab::PurchaseMethod(int item, int gems) {
  if (!table_.item(item).isMaxed()) buyStep(item, state.TotalCoin.value(), gems);
  CloseMethod2();
}

void UpgradeTab::CloseMethod2() {
  // The flag below is cleared at once, so locked input covers the time that the popup takes to
  // close.
  lockInputFor(TopUpPopup::kClosingSeconds);
  topUp_->close();
  topUp_ = nullptr;
  isOfferingTopUp_ = false;
}

void UpgradeTab::Tap_Sound() { playSound("Common_Tap.wav"); }

std::unique_ptr<UpgradeTab> makeUpgradeTab(int restaurant, UpgradeKind kind) {
  return std::make_unique<UpgradeTab>(upgradeTable(restaurant, kind));
}

}  // namespace game
