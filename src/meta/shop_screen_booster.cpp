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

constexpr float kSqueeze = 0.9f;
constexpr float kStretch = 1.1f;

Vec2 placeOf(int index) {
  const auto [row, column] = std::div(index, kColumns);
  return kFirstCardAt +
         Vec2{kCardPitch.x * static_cast<float>(column), kCardPitch.y * static_cast<float>(row)};
}

Action flex(float width) { return sequence({scaleTo(0.1, width, 1), scaleTo(0.1, 1)}); }

}  // namespace

ShopScreen_Booster::ShopScreen_Booster(const ShopLesson* lesson, Callback onFreeClaim)
    : GameLayer("ShopScreen_Booster"), lesson_(lesson), onFreeClaim_(std::move(onFreeClaim)) {
  state.TotalRuby.reload();
  playSound("2_tip_open.mp3");

  Layer& content = lesson ? addLayer(*this) : addContentLayer(kZoom);
  auto& view = content.addAt<ScrollView>(kViewAt, 0, kViewSize, ScrollView::Axis::Vertical,
                                         ScrollView::Ends::Stop);
  view.setContentSize({kViewSize.width, kListHeight - (lesson ? lesson->listRaisedBy : 0)});
  if (lesson) {
    view.setTouchEnabled(false);
    view.jumpToPercent(lesson->listScrolledPercent);
  }
  for (const ShopBooster& booster : shopBoosters()) {
    popIn(addCard(view.content(), booster), 0.2 + 0.05 * (booster.number - 1));
  }
}

BoosterCard& ShopScreen_Booster::addCard(Node& list, const ShopBooster& booster) {
  using enum BoosterCard::Offer;
  const bool isFree = lesson_ && lesson_->booster == booster.number;
  const auto offer = booster.isLocked() ? Locked : isFree ? Free : ForSale;
  auto& card = list.addAt<BoosterCard>(placeOf(booster.number - 1), 0, booster, offer);
  card.priceButton().setOnTap([this, &card] { onButtonClick(card); });
  card.infoButton().setOnTap([this, &booster] { showBoosterInfo(*this, booster); });
  return card;
}

void ShopScreen_Booster::onButtonClick(BoosterCard& card) {
  switch (card.offer()) {
    case BoosterCard::Offer::Locked:
      if (!lesson_) card.priceButton().run(flex(kSqueeze));
      break;
    case BoosterCard::Offer::Free: claimFree(card); break;
    case BoosterCard::Offer::ForSale: BoosterPurchase(card); break;
  }
  card.showCount();
}

void ShopScreen_Booster::claimFree(BoosterCard& card) {
  card.booster().owned().raiseTo(kBoosterBundle);
  card.showPrice();
  card.priceButton().run(flex(kSqueeze));
  onFreeClaim_();
}

void ShopScreen_Booster::BoosterPurchase(BoosterCard& card) {
  if (state.TotalRuby.spend(card.booster().price)) {
    card.booster().owned().add(kBoosterBundle);
    showPurchase(*this, card.booster());
  } else if (!lesson_) {
    // A double tap brings one message, not two.
    card.priceButton().stopActions();
    card.priceButton().run(sequence({flex(kStretch), call([this] { showShortfall(*this); })}));
  }
}

}  // namespace game
