/*
 * Builds the two-column list of booster cards and answers the taps on them. addCard settles each
 * card's offer, and onButtonClick later branches on it, to claimFree, to buy, or to a mere twitch
 * of a locked button. A purchase takes the gems first and only then reaches BoosterPurchase; too
 * few gems lead to NotEnoughScreen. cards_ points at the cards in the list so that CoinUpdate can
 * refresh them once the list is built and after each price tap.
 */
#include "meta/shop_screen_booster.h"

#include "app/motions.h"
#include "meta/shop_notice.h"

namespace game {
namespace {

constexpr Vec2 kViewAt{186, 122};
constexpr Size kViewSize{680, 465};
constexpr float kListHeight = 900;
constexpr Vec2 kFirstCardAt{163, 785};
constexpr Vec2 kCardPitch{340, -195};
constexpr int kColumns = 2;
constexpr Vec2 kShelfAt{334, 54};  // In the room that the list leaves under its last row.

constexpr float kSqueeze = 0.9f;
constexpr float kStretch = 1.1f;

// Counts from 0 and fills a row before the next one starts: index 3 is row 1, column 1, at (163 +
// 340, 785 - 195) = (503, 590).
Vec2 placeOf(int index) {
  const auto [row, column] = std::div(index, kColumns);
  return kFirstCardAt +
         Vec2{kCardPitch.x * static_cast<float>(column), kCardPitch.y * static_cast<float>(row)};
}

Action flex(float width) { return sequence({scaleTo(0.1, width, 1), scaleTo(0.1, 1)}); }

}  // namespace

ShopScreen_Booster::ShopScreen_Booster(const ShopLesson* lesson, Callback onFreeClaim)
    : GameLayer("ShopScreen_Booster"), lesson_(lesson), onFreeClaim_(std::move(onFreeClaim)) {
  playSound("2_tip_open.mp3");

  Layer& content = lesson ? addLayer(*this) : addContentLayer(kZoom);
  auto& view = content.addAt<ScrollView>(kViewAt, 0, kViewSize, ScrollView::Axis::Vertical,
                                         ScrollView::Ends::Stop);
  // The size comes before the jump below, because the distance that a percent stands for depends
  // on the content's height.
  view.setContentSize({kViewSize.width, kListHeight - (lesson ? lesson->listRaisedBy : 0)});
  if (lesson) {
    view.setTouchEnabled(false);
    view.jumpToPercent(lesson->listScrolledPercent);
  }
  addSprite(view.content(), "SS_Shelf.png", kShelfAt);
  for (const ShopBooster& booster : shopBoosters()) addCard(view.content(), booster);
  CoinUpdate();
}

void ShopScreen_Booster::addCard(Node& list, const ShopBooster& booster) {
  using enum BoosterCard::Offer;
  const bool isFree = lesson_ && lesson_->booster == booster.number;
  // The lock wins over the lesson: a locked booster is shown as Locked even if it is the one the
  // lesson names.
  const auto offer = booster.isLocked() ? Locked : isFree ? Free : ForSale;
  auto& card = list.addAt<BoosterCard>(placeOf(booster.number - 1), 0, booster, offer);
  card.priceButton().setOnTap([this, &card] { onButtonClick(card); });
  // The lambda keeps a reference to the booster, so the entries of shopBoosters() have to stay in
  // place as long as the card can be tapped.
  card.infoButton().setOnTap([this, &booster] {
    logButton();
    add(std::make_unique<ShopNotice>()).showInfo(booster);
  });
  popIn(card, 0.2 + 0.05 * (booster.number - 1));
  cards_.push_back(&card);
}

void ShopScreen_Booster::onButtonClick(BoosterCard& card) {
  logButton();
  switch (card.offer()) {
    case BoosterCard::Offer::Locked:
      if (!lesson_) card.priceButton().run(flex(kSqueeze));
      break;
    case BoosterCard::Offer::Free: claimFree(card); break;
    case BoosterCard::Offer::ForSale: buy(card); break;
  }
  CoinUpdate();
}

// Raises the stock to one bundle, where a purchase adds one, and spends nothing. The callback
// comes last, so it finds stock and card already changed; it is called unchecked, so a lesson
// needs a working one.
void ShopScreen_Booster::claimFree(BoosterCard& card) {
  card.booster().owned().raiseTo(kBoosterBundle);
  card.showPrice();
  card.priceButton().run(flex(kSqueeze));
  onFreeClaim_();
}

void ShopScreen_Booster::buy(BoosterCard& card) {
  if (state.TotalRuby.spend(card.booster().price)) {
    BoosterPurchase(card.booster());
  } else if (!lesson_) {
    // A double tap brings one message, not two.
    card.priceButton().stopActions();
    // The message is the last step of the button's own action, 0.2 seconds after the tap. Stopping
    // the button's actions therefore also drops a message that is still to come, and the new flex
    // brings the scale back to 1 from wherever the old one stopped.
    card.priceButton().run(sequence({flex(kStretch), call([this] { NotEnoughScreen(); })}));
  }
}

// Takes no gems itself: buy has to have spent the price before.
void ShopScreen_Booster::BoosterPurchase(const ShopBooster& booster) {
  booster.owned().add(kBoosterBundle);
  ShopNotice& notice = add(std::make_unique<ShopNotice>());
  notice.showMessage(booster.purchaseMessage, &ShopNotice::PurchaseClose);
}

void ShopScreen_Booster::NotEnoughScreen() {
  ShopNotice& notice = add(std::make_unique<ShopNotice>());
  notice.showMessage("You don't have enough Diamond to purchase Boosters",
                     &ShopNotice::EnoughClose);
}

void ShopScreen_Booster::CoinUpdate() {
  state.TotalRuby.reload();
  for (BoosterCard* card : cards_) card->showCount();
}

}  // namespace game
