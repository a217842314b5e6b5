/*
 * Brings a level's customers to the counter in number order and sees them off again. An arrival
 * goes through nextToArrive, which finds nobody while no place is free, and then admit, which
 * takes a place and walks the customer in or, under a pending staging, may put it there at once.
 * CustomerGone gives the place back, sends the customer off and settles who calls the next one.
 * All of them share arrived_, departed_ and freeSlots_, so the order in which these change
 * matters.
 */
#include "kitchens/customers/counter.h"

namespace game::kitchens {
namespace {

constexpr int kLooks = 6;
constexpr int kExtraCustomers = 3;
constexpr double kArrivalInterval = 4;
constexpr std::string_view kNextArrival = "next arrival";

// The result is a reference, so the ordinary exits are static to outlive the call. A customer's
// own entry replaces the staging's exits for both sides.
const Exits& exitsOf(int customer, const Staging* staging) {
  static const Exits kOrdinary;
  if (!staging) return kOrdinary;
  const auto own = staging->exitsOfCustomer.find(customer);
  return own == staging->exitsOfCustomer.end() ? staging->exits : own->second;
}

}  // namespace

Counter::Counter(const StageSet& set, Events events)
    : set_(set),
      events_(std::move(events)),
      customers_(set.level.customers.size()),
      freeSlots_(dice().permutation(kCounterSlots)) {
  const std::vector<int> looks = dice().permutation(kLooks);
  const int total = std::ssize(customers_);
  // From the last one, so that earlier customers are drawn in front.
  for (int number = total; number >= 1; --number) {
    const auto side = dice().between(0, 1) ? Customer::Side::Left : Customer::Side::Right;
    // The look goes by the distance from the last customer. Of 7 customers, number 7 takes
    // looks[0], number 2 takes looks[5] and number 1 takes looks[0] again, so any six in a row
    // differ.
    customers_[number - 1] =
        &add(std::make_unique<Customer>(set, number, looks[(total - number) % kLooks], side));
  }
}

Customer* Counter::nextToArrive() const {
  const bool isFull = std::ranges::count(freeSlots_, 0) == kCounterSlots;
  return isFull || arrived_ == std::ssize(customers_) ? nullptr : customers_[arrived_];
}

void Counter::CustomerComeInStore() {
  if (Customer* customer = nextToArrive()) {
    customer->showArrivalPicture();
    admit(*customer);
  }
}

void Counter::CustomerComeInStore2() {
  // Admitting a customer on the beat can set a single call as well. Dropping it here keeps that
  // call from running alongside the beat.
  unschedule(kNextArrival);
  if (Customer* customer = nextToArrive()) {
    if (!set_.design.counter.steadyArrivalsKeepPicture) customer->showArrivalPicture();
    admit(*customer);
  }
}

void Counter::callNextAfter(double seconds) {
  scheduleOnce(
      kNextArrival, seconds, [this] { CustomerComeInStore(); }, set_.design.flow.timerAskedAgain);
}

void Counter::admit(Customer& customer) {
  const Callback lose = [this, &customer] {
    CustomerGone(customer, Departure::Ordinary);
    events_.customerLost(customer.position());
  };
  const int index = arrived_++;
  // Both callers get the customer from nextToArrive, so some place is free. Without that, this
  // would read past the end of the list.
  const int firstFree = *std::ranges::find_if(freeSlots_, [](int slot) { return slot != 0; });
  const auto isFree = [this](int slot) { return std::ranges::count(freeSlots_, slot) > 0; };
  if (const Staging* staging = pendingStaging(set_.design)) {
    const auto& guided = staging->counterSlots;
    // With guided slots {3, 2}, customer 1 appears at 3 and customer 2 at 2. If the place is
    // taken, the customer walks in further down instead. The early returns also skip
    // callNextAfter.
    if (index < std::ssize(guided) && isFree(guided[index])) {
      return customer.appear(takeSlot(guided[index]), *staging, true, lose);
    }
    if (index >= std::ssize(guided) && staging->laterCounterSlot) {
      const int slot = *staging->laterCounterSlot;
      return customer.appear(takeSlot(isFree(slot) ? slot : firstFree), *staging, false, lose);
    }
  }
  customer.walkIn(takeSlot(firstFree), lose);
  // arrived_ already counts this customer. Under the limit, only those within the first
  // kCounterSlots call another, and later ones leave that to the walk-outs or the steady beat.
  // bringBackLastThree lifts the limit.
  if (!set_.design.counter.limitsArrivals || hasExtraCustomers_ || arrived_ <= kCounterSlots) {
    callNextAfter(kArrivalInterval);
  }
}

int Counter::takeSlot(int slot) {
  std::ranges::replace(freeSlots_, slot, 0);
  return slot;
}

void Counter::CustomerGone(Customer& customer, Departure departure, const Staging* servedUnder) {
  const Staging* pending = pendingStaging(set_.design);
  const Staging* staging = servedUnder ? servedUnder : pending;
  // This is a copy, so changing next below leaves the kitchen's design alone. turnAway also flips
  // the side, so side() further down means the side of the exit.
  WalkOut way = customer.turnAway(exitsOf(customer.number(), staging));
  // Once the lesson is over, only the walk-outs call the next customer: were this one to call
  // nobody, those still to come would never come.
  if (staging != pending && way.next == NextArrival::None) way.next = NextArrival::AfterWalkOut;
  *std::ranges::find(freeSlots_, 0) = customer.counterSlot();

  const bool startsSteadyArrivals = departure == Departure::AfterBooster && !staging &&
                                    (customer.side() == Customer::Side::Right ||
                                     !set_.design.counter.steadyArrivalsOnlyAfterRightExit);
  if (startsSteadyArrivals) {
    scheduleEvery(
        "steady arrivals", kArrivalInterval, [this] { CustomerComeInStore2(); },
        set_.design.flow.timerAskedAgain);
  }
  // The steady beat brings customers by itself, so the departure that starts it calls nobody.
  const bool bringsNext = way.next != NextArrival::None && !startsSteadyArrivals;
  const bool bringsNextAtOnce = bringsNext && way.next == NextArrival::AtOnce;
  customer.walkOut(way, [this, afterWalkOut = bringsNext && !bringsNextAtOnce] {
    if (afterWalkOut) CustomerComeInStore();
  });
  // The place was given back above, so even a counter that was full can take somebody now.
  if (bringsNextAtOnce) CustomerComeInStore();
  events_.departed(std::ssize(customers_) - ++departed_);
}

void Counter::bringBackLastThree() {
  for (Customer* customer : customers_) {
    if (!customer->isAway()) CustomerGone(*customer, Departure::Ordinary);
  }
  // With 10 customers come and gone, both counts fall from 10 to 7, and customers 8, 9 and 10 come
  // again. Those still at the counter have to go first, because departed_ is lowered as if all of
  // the returning ones had left.
  const int returning = std::min(kExtraCustomers, arrived_);
  hasExtraCustomers_ = true;
  arrived_ -= returning;
  departed_ -= returning;
  // Orders -1, -2 and -3 keep earlier customers in front of later ones.
  for (int i = 0; i < returning; ++i) customers_[arrived_ + i]->setOrder(-1 - i);
  CustomerComeInStore();
}

std::vector<Customer*> Counter::waiting() const {
  std::vector<Customer*> found;
  std::ranges::copy_if(customers_, std::back_inserter(found), &Customer::isWaiting);
  return found;
}

Customer* Counter::firstWaitingFor(int code) const {
  for (Customer* customer : waiting()) {
    if (std::ranges::count(customer->bubble().owedCodes(), code)) return customer;
  }
  return nullptr;
}

int Counter::iconsPassedOver(int code) const {
  int passed = 0;
  for (Customer* customer : waiting()) {
    const int before = customer->bubble().iconsBefore(code);
    passed += before;
    // A customer who does not owe the dish adds kIconPlaces, which is 3, and the search goes on.
    // If the next one owes it in the second row, that adds 1 and ends the search at 4.
    if (before < kIconPlaces) break;
  }
  return passed;
}

Customer* Counter::leastPatient() const {
  const std::vector<Customer*> candidates = waiting();
  if (candidates.empty()) return nullptr;
  // On a tie the lowest customer number wins. An empty list has no minimum, hence the check above.
  return std::ranges::min(candidates, {},
                          [](Customer* one) { return one->bubble().patience().percent(); });
}

bool Counter::hasOrdersToCome() const {
  // wantsMore also counts customers whose bubble has yet to open, whom waiting() leaves out.
  return arrived_ < std::ssize(customers_) || std::ranges::any_of(customers_, &Customer::wantsMore);
}

}  // namespace game::kitchens
