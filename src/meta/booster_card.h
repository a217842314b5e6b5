// One booster in the shop's list: its name, how many the player owns, and its price.
#pragma once

#include "meta/boosters.h"

namespace game {

class BoosterCard : public Sprite {
 public:
  enum class Offer { ForSale, Free, Locked };

  BoosterCard(const ShopBooster& booster, Offer offer);

  const ShopBooster& booster() const { return booster_; }
  Offer offer() const { return offer_; }
  Button& priceButton() { return priceButton_; }
  Button& infoButton() { return infoButton_; }

  void showCount();
  // A free booster shows its price again once it is claimed, though it stays free.
  void showPrice();

 private:
  const ShopBooster& booster_;
  Offer offer_;
  Button& priceButton_;
  Button& infoButton_;
  Label& price_;
  Label& count_;
};

}  // namespace game
