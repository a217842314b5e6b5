/*
 * Takes taps on the booster buttons, acts on the waiting customers through Service and spends from
 * the saved counts. A tap runs through tap(), use() and act(), and act() tells whether anything
 * was done, which decides whether one is spent. Where the design asks for it, a timer reads the
 * counts again, as they can change in the meantime.
 */
#include "kitchens/boosters.h"

#include "app/daily_tasks.h"
#include "app/shared_state.h"

namespace game::kitchens {
namespace {

constexpr PlayBooster kAll[] = {PlayBooster::Candy, PlayBooster::MagicDish,
                                PlayBooster::InstantServe};
constexpr double kRefreshInterval = 1;
constexpr double kWakeDelay = 1;
constexpr double kCandyInputLock = 0.3;
constexpr double kServingInputLock = 1;

}  // namespace

Boosters::Boosters(const StageSet& set, Node& hud, Counter& counter, Service& service,
                   Worktop& worktop)
    : set_(set), counter_(counter), service_(service), worktop_(worktop) {
  // button() indexes buttons_ by the booster's number, so kAll must list them in that order. The
  // size before each insertion is the index of the button's design: 0, 1, 2.
  for (const PlayBooster booster : kAll) {
    buttons_.emplace_back(hud, booster, set.design.hud.boosters[buttons_.size()]);
  }
  if (!set.design.boosters.refreshesCounts) return;
  // The shop can open over a running kitchen.
  set.kitchen.scheduleEvery("booster refresh", kRefreshInterval, [this] { ScheduleMethod(); });
}

void Boosters::ScheduleMethod() {
  for (BoosterButton& button : buttons_) button.refreshCount();
  // Not shown here, but the shop may have changed it as well.
  state.TotalInstantCookBooster.reload();
}

Boosters::Outcome Boosters::tap(Vec2 point) {
  for (const PlayBooster booster : kAll) {
    if (booster < firstUsable_ || !button(booster).takes(point)) continue;
    // From here on the hold is lifted, and a booster listed in wakeMachines wakes the machines,
    // even if use() then finds none left.
    firstUsable_ = PlayBooster::Candy;
    playSound(CommonTap);
    if (std::ranges::count(set_.design.boosters.wakeMachines, booster)) {
      worktop_.wakeMachinesAfter(kWakeDelay);
    }
    return use(booster);
  }
  return Outcome::NoButton;
}

Boosters::Outcome Boosters::use(PlayBooster booster) {
  BoosterButton& pressed = button(booster);
  const bool isIntroduced = endsIntroduction(booster);
  // Its introduction accepts nothing but a donut, so that one is free to a player who has none.
  const bool isFree = isIntroduced && booster == PlayBooster::Candy;
  if (pressed.count().reload() < 1 && !isFree) return Outcome::NoneLeft;

  // Saved before the booster acts, so the introduction is over even if nobody is there to be
  // served.
  if (isIntroduced) saveInt(kIntroductionStageKey, kIntroductionDone);
  pressed.press();
  set_.kitchen.lockInputFor(booster == PlayBooster::Candy ? kCandyInputLock : kServingInputLock);
  // act() runs first and && skips the spending when it did nothing, yet the tap still counts as
  // used.
  if (act(booster) && pressed.count().spend(1)) {
    if (booster == PlayBooster::Candy) countForTask(DailyTask::Donuts);
    pressed.refreshCount();
  }
  return Outcome::Used;
}

bool Boosters::endsIntroduction(PlayBooster booster) const {
  return std::ranges::count(set_.design.boosters.endIntroductions, booster) &&
         savedInt(kIntroductionStageKey) == introductionStage(booster);
}

bool Boosters::act(PlayBooster booster) {
  if (booster == PlayBooster::Candy) return ServeCandy();
  return booster == PlayBooster::MagicDish ? MagicDishServe() : InstantDishServe();
}

bool Boosters::ServeCandy() {
  Customer* customer = counter_.leastPatient();
  if (!customer) return false;
  flyTo(*customer, PlayBooster::Candy);
  service_.renewPatience(*customer);
  return true;
}

bool Boosters::MagicDishServe() {
  Customer* customer = counter_.leastPatient();
  return customer && serveOrder(PlayBooster::MagicDish, *customer);
}

bool Boosters::InstantDishServe() {
  bool hasServed = false;
  for (Customer* customer : counter_.waiting()) {
    hasServed |= serveOrder(PlayBooster::InstantServe, *customer);
  }
  return hasServed;
}

// Like any other dish, each goes to the first customer who waits for it, who may be another one.
bool Boosters::serveOrder(PlayBooster booster, Customer& customer) {
  flyTo(customer, booster);
  // A list of its own, so that serving cannot change what the loop walks over. An order owing
  // codes 3 and 7 makes two calls; one owing nothing makes none and returns false, though the
  // picture has been sent flying.
  const std::vector<int> codes = customer.bubble().owedCodes();
  for (const int code : codes) service_.MagicDishChecker(code);
  return !codes.empty();
}

void Boosters::flyTo(const Customer& customer, PlayBooster booster) {
  const PictureName& picture = set_.design.boosters.flyingPictures[static_cast<int>(booster)];
  Sprite& flying = addSprite(set_.play, picture, button(booster).position(), kOverlayOrder);
  flying.setGlobalOrder(set_.design.boosters.flyingGlobalOrders[static_cast<int>(booster)]);
  // The picture removes itself when its jump is over, so nothing here keeps hold of it.
  flying.run(sequence({jumpTo(0.5, customer.position() + kBubbleMiddle, 50), removeSelf()}));
}

}  // namespace game::kitchens
