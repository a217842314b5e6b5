/*
 * Shows how far the coins fall short and what the step would cost in coins and gems, over a dimmed
 * background. Everything but the dim hangs on body_, so one scale opens and shrinks it all. The
 * buttons only call the two callbacks: nothing is spent here, and a tap does not close the popup
 * unless the callback calls close.
 */
#include "upgrades/top_up_popup.h"

#include "app/motions.h"
#include "app/popup.h"
#include "app/shared_state.h"
#include "upgrades/item_panel.h"

namespace game {
namespace {

constexpr int kDimOpacity = 180;
constexpr int kBodyOrder = 1;
constexpr float kRestingZoom = 1.2f;
constexpr float kOpeningZoom = 1.4f;

constexpr Vec2 kTitleOnFrame{205, 382};
constexpr Vec2 kShortfallAt{490, 468};
constexpr Vec2 kShortfallIconAt{600, 468};
constexpr Vec2 kQuestionAt{521, 405};
constexpr Vec2 kCoinsAt{400, 335};
constexpr Vec2 kCoinIconAt{465, 335};
constexpr Vec2 kGemsAt{525, 335};
constexpr Vec2 kGemIconAt{595, 335};
constexpr Vec2 kBuyAt{512, 255};
constexpr Vec2 kCloseAt{699, 514};

constexpr TextStyle kTitle{
    .size = 25, .color = {255, 251, 196}, .outline = {231, 112, 63}, .outlineWidth = 1};
constexpr TextStyle kShortfall{.size = 30, .color = {255, 0, 0}};
constexpr TextStyle kQuestion{.size = 25, .color = kUpgradeInk, .align = Align::Left};
constexpr TextStyle kFigure{.size = 30, .color = kUpgradeInk};

}  // namespace

TopUpPopup::TopUpPopup(int price, int gems, Callback onBuy, Callback onClose)
    : body_(addLayer(*this, kBodyOrder)) {
  playSound("2_tip_open.wav");
  // The dim is added after body_, and kBodyOrder keeps the body in front of it.
  addDim(*this, kDimOpacity);
  Sprite& frame = addSprite(body_, "SortCoin_Popup.png", kScreenCentre);
  addLabel(frame, "Not Enough Coins!", kTitle, kTitleOnFrame);
  addTerms(price, gems);
  buttons_ = {&addButton(body_, "KD_upgrade_popupBtn.png", kBuyAt, std::move(onBuy)),
              &addButton(body_, "Setting_Close.png", kCloseAt, std::move(onClose))};
  // Starting from nothing, the body swells to 1.4 and comes to rest at 1.2, the scale from which
  // close shrinks it.
  body_.setScale(0);
  scaleThrough(body_, 0, {kOpeningZoom, kRestingZoom});
}

// The gems are taken as given, so they have to be the number that the caller will charge. With 440
// coins, a price of 500 and 3 gems the labels read "440/500", "440" and "+ 3".
void TopUpPopup::addTerms(int price, int gems) {
  const int coins = state.TotalCoin.value();
  addLabel(body_, std::to_string(coins), kFigure, kCoinsAt);
  addSprite(body_, "MLS_Target_Coin_Icon.png", kCoinIconAt);
  addLabel(body_, format("+ %d", gems), kFigure, kGemsAt);
  addSprite(body_, "US_Upgrade_Diamond.png", kGemIconAt);
  addLabel(body_, format("%d/%d", coins, price), kShortfall, kShortfallAt);
  addSprite(body_, "MLS_Target_Coin_Icon.png", kShortfallIconAt);
  addLabel(body_, "Buy upgrade with \n coins and germs?", kQuestion, kQuestionAt);
}

void TopUpPopup::close() {
  playSound("Popup_Close.mp3");
  for (Button* button : buttons_) button->setEnabled(false);
  // An opening still under way would go on scaling the body against the shrinking. The removal
  // runs on the popup itself, apart from the body's actions.
  body_.stopActions();
  scaleThrough(body_, 0, {kRestingZoom, 1, 0});
  run(sequence({delay(kClosingSeconds), removeSelf()}));
}

}  // namespace game
