// Brings a dish to the customer who has waited longest for it, has it paid, and sends that
// customer off once the order is complete.
#pragma once

#include "kitchens/customers/counter.h"
#include "kitchens/score.h"

namespace game::kitchens {

class Service {
 public:
  Service(const StageSet& set, Counter& counter, Score& score);

  // Serves from a container at that point. False, with nothing changed, when nobody waits for it.
  bool ItemValidation(const Dish& dish, Vec2 from);
  // Serves without a container, for a booster.
  void MagicDishChecker(int code);
  void renewPatience(Customer& customer);

 private:
  void flyDish(const Dish& dish, Vec2 from, Vec2 to);
  void handOver(Customer& customer, int code, const ServeTiming& timing, float iconLingers = 0);
  double leaveDelay() const;

  const StageSet& set_;
  const ServiceDesign& design_;
  Counter& counter_;
  Score& score_;
  int dishesServed_ = 0;
  int ordersServedByHand_ = 0;
};

}  // namespace game::kitchens
