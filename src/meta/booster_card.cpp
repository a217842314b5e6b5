/*
 * Builds a card of the shop's list from a ShopBooster and an Offer, which together pick the
 * pictures and labels. The two buttons get no action here and are handed out by priceButton() and
 * infoButton(). The count stays blank until showCount() is called.
 */
#include "meta/booster_card.h"

#include "meta/look.h"

namespace game {
namespace {

constexpr Vec2 kNameAt{156, 163};
constexpr Vec2 kPriceButtonAt{224, 43};
constexpr Vec2 kPriceInButton{74, 23};
constexpr Vec2 kInfoAt{274, 95};
constexpr Vec2 kBundleAt{210, 92};
constexpr Vec2 kBadgeAt{9, 138};
constexpr Vec2 kCountAt{29, 34};

constexpr TextStyle kName{.size = 22, .color = kShopTitleCream};
constexpr TextStyle kPrice{.size = 25, .outline = {20, 133, 29}, .outlineWidth = 2};
constexpr TextStyle kBundle{.size = 30, .color = {90, 20, 26}};
constexpr TextStyle kCount{.size = 30, .color = {254, 250, 195}};

constexpr std::string_view kPriceButton = "SS_Booster_PriceButton.png";

}  // namespace

// The card keeps a reference to the booster, so that must outlive it. priceButton_ has to be
// declared before price_, as the price label is placed on the button.
BoosterCard::BoosterCard(const ShopBooster& booster, Offer offer)
    : Sprite(offer == Offer::Locked ? "SS_Booster_Icon_9Lock.png"
                                    : format("SS_Booster_Icon_%d.png", booster.number)),
      booster_(booster),
      offer_(offer),
      priceButton_(addButton(*this, kPriceButton, kPriceButtonAt)),
      infoButton_(addButton(*this, "SS_Booster_Que_Icon.png", kInfoAt)),
      price_(addLabel(priceButton_, std::to_string(booster.price), kPrice, kPriceInButton)),
      count_(addLabel(*this, "", kCount, kCountAt)) {
  addLabel(*this, booster.name, kName, kNameAt);
  addSprite(*this, "SS_Booster_Icon.png", kBadgeAt);
  if (offer != Offer::Locked) addLabel(*this, "Buy 3", kBundle, kBundleAt);
  // The price is hidden, not left out, so that showPrice() can bring it back with the ordinary
  // button picture.
  if (offer != Offer::ForSale) {
    price_.hide();
    priceButton_.setPicture(offer == Offer::Free ? "SS_Booster_PriceButtonFree.png"
                                                 : "SS_Booster_PriceButtonFreeDiable.png");
  }
}

// The label holds plain text, so a later change of the count shows after another call.
void BoosterCard::showCount() { count_.setText(std::to_string(booster_.owned().reload())); }

void BoosterCard::showPrice() {
  priceButton_.setPicture(kPriceButton);
  price_.show();
}

}  // namespace game
