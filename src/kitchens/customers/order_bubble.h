// What a customer asks for: up to three dishes beside a patience bar. A served dish is ticked off.
#pragma once

#include "kitchens/customers/patience_bar.h"
#include "kitchens/stage_set.h"

namespace game::kitchens {

class OrderBubble : public Sprite {
 public:
  // It starts hidden.
  OrderBubble(const StageSet& set, const Order& order, Callback patienceRunOut);

  PatienceBar& patience() const { return patience_; }
  int itemCount() const { return std::ssize(items_); }
  std::vector<int> owedCodes() const;
  // The icons ahead of the first that owes that code: all of its places when none does.
  int iconsBefore(int code) const;
  // From the customer to where a dish of that code, which must be owed, lands.
  Vec2 landingOffset(int code) const;

  void ThinkPopupOpen(double delaySeconds);
  void tickOff(int code, const ServeTiming& timing, float iconLingers = 0);
  // Closes the gaps that served dishes have left.
  void AfterDishCompletePopup();

 private:
  struct Item {
    int code;
    Sprite* icon;
    Sprite* tick;
    bool isOwed = true;
  };

  // Spreads the whole order over the bubble.
  void ChangePopupItemPOS();
  int firstOwed(int code) const;

  const KitchenDesign& design_;
  PatienceBar& patience_;
  std::vector<Item> items_;
};

inline constexpr int kIconPlaces = 3;

// From a customer to the middle of the bubble.
inline constexpr Vec2 kBubbleMiddle{105, 93};

}  // namespace game::kitchens
