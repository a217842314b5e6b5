/*
 * Moves one customer between the outside and its place at the counter, and keeps an order bubble
 * for the time in between. walkIn and appear both go through arrive, which makes the bubble.
 * turnAway removes it and picks the exit, and walkOut has to come after, since it heads for the
 * side that turnAway has set.
 */
#include "kitchens/customers/customer.h"

namespace game::kitchens {
namespace {

constexpr float kLeftOutside = -500;
constexpr float kRightOutside = 1500;
constexpr float kEntryHeight = 484;
constexpr float kExitHeight = 513;
constexpr double kWalkInSeconds = 4;
// The walk takes 4 s. The bubble opens half a second later, and patience starts to run 0.1 s after
// that.
constexpr double kBubbleDelay = 4.5;
constexpr double kPatienceDelay = 4.6;
constexpr double kRestBeforeLeftExit = 1;
constexpr int kLeavingOrder = -4;

float outside(Customer::Side side) {
  return side == Customer::Side::Left ? kLeftOutside : kRightOutside;
}

}  // namespace

Customer::Customer(const StageSet& set, int number, int look, Side side)
    : Sprite(format("Customer_Main_%d.png", look)),
      set_(set),
      number_(number),
      look_(look),
      side_(side) {
  setPosition({outside(side), kEntryHeight});
}

void Customer::showArrivalPicture() { setPicture(format("PA_Character_%d_Normal_1.png", look_)); }

Vec2 Customer::arrive(int counterSlot, Callback patienceRunOut) {
  stopActions();  // One who is called back may still be walking out.
  stage_ = Stage::AtCounter;
  counterSlot_ = counterSlot;
  // The new bubble holds the whole order again, even for a customer who was served before.
  bubble_ = &addAt<OrderBubble>(set_.design.counter.bubbleAt, 0, set_,
                                set_.level.customers[number_ - 1], std::move(patienceRunOut));
  return set_.design.counter.slots[counterSlot - 1];
}

void Customer::walkIn(int counterSlot, Callback patienceRunOut) {
  const Vec2 place = arrive(counterSlot, std::move(patienceRunOut));
  run(jumpTo(kWalkInSeconds, place, 7, 6));
  bubble_->ThinkPopupOpen(kBubbleDelay);
  bubble_->patience().CustomerProgress(kPatienceDelay);
}

void Customer::appear(int counterSlot, const Staging& staging, bool isGuided,
                      Callback patienceRunOut) {
  setPosition(arrive(counterSlot, std::move(patienceRunOut)));
  bubble_->ThinkPopupOpen(staging.bubbleDelay);
  PatienceBar& patience = bubble_->patience();
  // A held bar does not run down, so patienceRunOut is not called while it is held.
  if (isGuided) return patience.hold(staging.patience);
  staging.patienceRuns ? patience.CustomerProgress(kPatienceDelay) : patience.refill();
}

const WalkOut& Customer::turnAway(const Exits& exits) {
  stopActions();
  stage_ = Stage::Away;
  bubble_->removeFromParent();
  // isWaiting and wantsMore test the stage before they touch the bubble, so they do not follow
  // this null.
  bubble_ = nullptr;
  setOrder(kLeavingOrder);
  // One who came from the left leaves by exits.right.
  side_ = side_ == Side::Left ? Side::Right : Side::Left;
  return side_ == Side::Left ? exits.left : exits.right;
}

void Customer::walkOut(const WalkOut& way, Callback atEnd) {
  run(sequence({delay(side_ == Side::Left ? kRestBeforeLeftExit : 0),
                spawn({moveTo(way.moveSeconds, {outside(side_), kExitHeight}),
                       jumpBy(way.hopSeconds, {}, 10, 4)}),
                call(std::move(atEnd))}));
}

}  // namespace game::kitchens
