// One customer of a level, who walks in from one side, orders, and leaves to the other.
#pragma once

#include "kitchens/customers/order_bubble.h"

namespace game::kitchens {

class Customer : public Sprite {
 public:
  enum class Side { Left, Right };
  enum class Stage { Away, AtCounter, Finished };

  // Numbers count from 1, in the order of arrival.
  Customer(const StageSet& set, int number, int look, Side side);

  int number() const { return number_; }
  int counterSlot() const { return counterSlot_; }
  // Where it stands off screen, or is walking to.
  Side side() const { return side_; }
  bool isAway() const { return stage_ == Stage::Away; }
  // Its bubble shows, and it can be served or treated.
  bool isWaiting() const { return stage_ == Stage::AtCounter && bubble_->isVisible(); }
  bool wantsMore() const { return stage_ == Stage::AtCounter && !bubble_->owedCodes().empty(); }
  // Only while it is not away.
  OrderBubble& bubble() const { return *bubble_; }

  void showArrivalPicture();
  void walkIn(int counterSlot, Callback patienceRunOut);
  // It stands at the counter at once. One of the first that the staging guides waits for ever.
  void appear(int counterSlot, const Staging& staging, bool isGuided, Callback patienceRunOut);
  void stopWaiting() { stage_ = Stage::Finished; }
  // Returns the way that it takes.
  const WalkOut& turnAway(const Exits& exits);
  void walkOut(const WalkOut& way, Callback atEnd);

 private:
  Vec2 arrive(int counterSlot, Callback patienceRunOut);

  const StageSet& set_;
  int number_;
  int look_;
  Side side_;
  Stage stage_ = Stage::Away;
  int counterSlot_ = 0;
  OrderBubble* bubble_ = nullptr;
};

}  // namespace game::kitchens
