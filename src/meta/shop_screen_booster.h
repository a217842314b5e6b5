// The shop's tab: a scrolling list of the eight boosters, each sold in a bundle for gems. During a
// lesson the list stands still, one booster is free, and taps that lead nowhere are ignored.
#pragma once

#include "app/game_layer.h"
#include "meta/booster_card.h"
#include "meta/shop_lesson.h"

namespace game {

class ShopScreen_Booster : public GameLayer {
 public:
  static constexpr float kZoom = 1.2f;

  // The lesson is null in a normal shop.
  ShopScreen_Booster(const ShopLesson* lesson, Callback onFreeClaim);

 private:
  void addCard(Node& list, const ShopBooster& booster);
  void onButtonClick(BoosterCard& card);
  void claimFree(BoosterCard& card);
  void buy(BoosterCard& card);
  void BoosterPurchase(const ShopBooster& booster);
  void NotEnoughScreen();
  void CoinUpdate();

  const ShopLesson* lesson_;
  Callback onFreeClaim_;
  std::vector<BoosterCard*> cards_;
};

}  // namespace game
