// The customers' side of the kitchen: four places, and the rules by which the level's customers
// come to them. Each arrival calls the next one, and so does each walk-out.
#pragma once

#include "kitchens/customers/customer.h"

namespace game::kitchens {

class Counter : public Node {
 public:
  struct Events {
    std::function<void(int customersLeft)> departed;
    std::function<void(Vec2 where)> customerLost;
  };
  // After an order that a booster has finished, customers come at a steady beat.
  enum class Departure { Ordinary, AfterBooster };

  Counter(const StageSet& set, Events events);

  // Does nothing when the counter is full or everybody has come.
  void CustomerComeInStore();
  void callNextAfter(double seconds);
  // By the exits of the staging that is pending, or of the one given.
  void CustomerGone(Customer& customer, Departure departure, const Staging* servedUnder = nullptr);
  void bringBackLastThree();

  // By customer number.
  std::vector<Customer*> waiting() const;
  Customer* firstWaitingFor(int code) const;
  // Those that the serving rule looks at, in vain, before it finds who takes the dish.
  int iconsPassedOver(int code) const;
  Customer* leastPatient() const;
  bool hasOrdersToCome() const;

 private:
  Customer* nextToArrive() const;
  void admit(Customer& customer);
  void CustomerComeInStore2();
  int takeSlot(int slot);

  const StageSet& set_;
  Events events_;
  std::vector<Customer*> customers_;
  std::vector<int> freeSlots_;  // 0 stands for a slot that is taken.
  int arrived_ = 0;
  int departed_ = 0;
  bool hasExtraCustomers_ = false;
};

}  // namespace game::kitchens
