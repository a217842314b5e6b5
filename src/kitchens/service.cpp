#include "kitchens/service.h"

#include "app/daily_tasks.h"

namespace game::kitchens {
namespace {

constexpr auto ServedSound = "Right_Sign.wav";
constexpr float kLeastPatienceForTip = 50;
constexpr double kTidyDelay = 1;
constexpr double kBoosterLeaveDelay = 1;
constexpr ServeTiming kBoosterTiming;
constexpr float kFlightHeight = 80;
constexpr float kLandingScale = 0.5f;

}  // namespace

Service::Service(const StageSet& set, Counter& counter, Score& score)
    : set_(set), design_(set.design.service), counter_(counter), score_(score) {}

bool Service::ItemValidation(const Dish& dish, Vec2 from) {
  Customer* customer = counter_.firstWaitingFor(dish.code);
  if (!customer) return false;
  flyDish(dish, from, customer->position() + customer->bubble().landingOffset(dish.code));
  handOver(*customer, dish.code, design_.timing, dish.iconLingers);
  if (!customer->wantsMore()) {
    ++ordersServedByHand_;
    countForTask(DailyTask::Customers);
    const Staging* staging = pendingStaging(set_.design);
    const Staging* servedUnder = staging && staging->outlastsLesson ? staging : nullptr;
    customer->after(leaveDelay(), [this, customer, servedUnder] {
      counter_.CustomerGone(*customer, Counter::Departure::Ordinary, servedUnder);
    });
  }
  return true;
}

void Service::MagicDishChecker(int code) {
  Customer* customer = counter_.firstWaitingFor(code);
  if (!customer) return;
  handOver(*customer, code, kBoosterTiming);
  if (customer->wantsMore()) return;
  customer->stopWaiting();
  customer->after(kBoosterLeaveDelay, [this, customer] {
    counter_.CustomerGone(*customer, Counter::Departure::AfterBooster);
  });
}

void Service::renewPatience(Customer& customer) {
  const Staging* staging = pendingStaging(set_.design);
  if (staging && !staging->patienceRuns) return customer.bubble().patience().refill();
  customer.bubble().patience().CustomerProgress();
}

void Service::flyDish(const Dish& dish, Vec2 from, Vec2 to) {
  const PictureName picture =
      dish.fliesAsOrderIcon ? set_.design.orderIcon(dish.code) : dish.picture;
  const double seconds = design_.timing.flight;
  addSprite(set_.play, picture, from, kFlyingOrder)
      .run(sequence({spawn({jumpTo(seconds, to, kFlightHeight), scaleTo(seconds, kLandingScale)}),
                     removeSelf()}));
}

void Service::handOver(Customer& customer, int code, const ServeTiming& timing, float iconLingers) {
  OrderBubble& bubble = customer.bubble();
  ++dishesServed_;
  bubble.tickOff(code, timing, iconLingers);
  score_.addDish(code, customer.position());
  if (!customer.wantsMore() && bubble.patience().percent() >= kLeastPatienceForTip) {
    score_.AddTips(bubble.itemCount(), customer.position());
  }
  renewPatience(customer);
  if (std::ranges::count(design_.chimingCodes, code)) {
    counter_.after(timing.landing, [] { playSound(ServedSound); });
  }
  const Staging* staging = pendingStaging(set_.design);
  if (!staging || staging->tidiesBubbles) {
    bubble.after(kTidyDelay, [&bubble] { bubble.AfterDishCompletePopup(); });
  }
}

// The delays take turns, so that customers served together do not leave as one.
double Service::leaveDelay() const {
  const int turn =
      design_.leaveDelayStep == LeaveDelayStep::EveryDish ? dishesServed_ : ordersServedByHand_;
  return design_.leaveDelays[(turn - 1) % design_.leaveDelays.size()];
}

}  // namespace game::kitchens
