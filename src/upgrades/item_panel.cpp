/*
 * Shows one item at a time, either its values and cost or the level that unlocks it. Both ways
 * start with begin, which sets the name and the button and puts an empty node in details_; the
 * rows are then added to that node, so nothing of the item before is left. Rung and coins are read
 * during the call, so the panel has to be shown again after a purchase.
 */
#include "upgrades/item_panel.h"

#include "app/shared_state.h"

namespace game {
namespace {

constexpr float kNameX = 769;
constexpr Size kNameBox{205, 50};
constexpr Vec2 kLockTextAt{768, 412};
constexpr Size kLockTextBox{190, 80};
constexpr Vec2 kUpgradeButtonAt{770, 160};

constexpr float kValueRowY = 440;
constexpr float kCookTimeRowY = 368;
constexpr float kNowX = 682;
constexpr float kNowIconX = 724;
constexpr float kArrowX = 775;
constexpr float kNextX = 815;
constexpr float kNextIconX = 856;

// A cost row is placed by its icon.
constexpr Vec2 kPriceAt{740, 245};
constexpr Vec2 kRaisedPriceAt{740, 265};
constexpr Vec2 kGemsAt{740, 223};
constexpr Vec2 kIconToFigure{68, -3};

TextStyle panelText(Size box = {}) {
  return {.size = 25, .color = kUpgradeInk, .bold = true, .box = box};
}

std::string_view iconOf(Unit unit) {
  switch (unit) {
    case Unit::Stoves: return "US_Upgrade_Stove.png";
    case Unit::Plates: return "US_Upgrade_Plate.png";
    case Unit::Seconds: return "US_Upgrade_Time.png";
    // Coins take the return below the switch, which also gives a value outside the enum an icon.
    case Unit::Coins: break;
  }
  return "US_Upgrade_Coin.png";
}

}  // namespace

ItemPanel::ItemPanel(float nameY, Callback onUpgrade)
    : name_(addLabel(*this, "", panelText(kNameBox), {kNameX, nameY})),
      upgradeButton_(addButton(*this, "US_UpgradeBtn.png", kUpgradeButtonAt, std::move(onUpgrade))),
      details_(&add(std::make_unique<Node>())) {}

void ItemPanel::showDetails(const UpgradeItem& item) {
  begin(item, !item.isMaxed());
  for (const Ladder& ladder : item.ladders) addValueRow(ladder, item);
  // A maxed item has no price left, and price() would then reach past the end of its list.
  if (!item.isMaxed()) addCost(item.price());
}

// Reads the lock without testing for it, so it is only for an item that has one.
void ItemPanel::showLock(const UpgradeItem& item) {
  begin(item, false);
  addLabel(*details_, format("UnLock at level %d", item.lock->level), panelText(kLockTextBox),
           kLockTextAt);
}

void ItemPanel::begin(const UpgradeItem& item, bool isForSale) {
  name_.setText(item.name);
  upgradeButton_.setPicture(isForSale ? "US_UpgradeBtn.png" : "US_UpgradeBtn_Lock.png");
  upgradeButton_.setEnabled(isForSale);
  // The rows go with their node. details_ must have its new node before anything is added again.
  details_->removeFromParent();
  details_ = &add(std::make_unique<Node>());
}

// Seconds go in the lower row and any other unit in the upper, so an item can have one ladder of
// each kind; two of the same kind would be drawn over each other. A pan on its first rung may show
// 2 to 4 stoves above 5 to 3 seconds.
void ItemPanel::addValueRow(const Ladder& ladder, const UpgradeItem& item) {
  const float y = ladder.unit == Unit::Seconds ? kCookTimeRowY : kValueRowY;
  addFigure(ladder.values.at(item.rung()), {kNowX, y});
  addSprite(*details_, iconOf(ladder.unit), {kNowIconX, y});
  // On the top rung there is no next value, and at() would throw for rung() + 1.
  if (item.isMaxed()) return;
  addSprite(*details_, "PA1_Arrow.png", {kArrowX, y});
  addFigure(ladder.values.at(item.rung() + 1), {kNextX, y});
  addSprite(*details_, iconOf(ladder.unit), {kNextIconX, y});
}

// With too few coins it shows what the top-up would take: all of them, and gems.
void ItemPanel::addCost(int price) {
  // With 440 coins and a price of 500 the rows read 440 coins and 3 gems, as the missing 60 make
  // 60 / 20 gems. With 500 coins or more there is only the price.
  const int coins = state.TotalCoin.value();
  if (coins < price) {
    isPriceRaised_ = true;
    addSprite(*details_, "US_Upgrade_Diamond.png", kGemsAt);
    addFigure(gemsForShortfall(price), kGemsAt + kIconToFigure);
  }
  const Vec2 at = isPriceRaised_ ? kRaisedPriceAt : kPriceAt;
  addSprite(*details_, iconOf(Unit::Coins), at);
  addFigure(std::min(coins, price), at + kIconToFigure);
}

void ItemPanel::addFigure(int figure, Vec2 at) {
  addLabel(*details_, std::to_string(figure), panelText(), at);
}

}  // namespace game
