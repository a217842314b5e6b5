// Chooses the next tap in a kitchen. The cook works to order and keeps no plan: at each look he
// shares out the plates and the food among the dishes that are wanted, and sees what can be done.
#pragma once

#include "player/kitchen_reader.h"

namespace player {

struct Move {
  // The most pressing first.
  enum class Kind { Serve, TakeFood, StartCooking, AddTopping, ThrowAway };

  Kind kind;
  Vec2 at;
  int code = 0;  // Of the dish that is served.
};

class Cook {
 public:
  explicit Cook(const kitchens::KitchenDesign& design);

  // Nothing when it is best to wait.
  std::optional<Move> nextMove(KitchenView view, const Glance& glance) const;

 private:
  std::map<int, kitchens::Recipe> recipeOfCode_;
  // For food whose customer has left: how to get it off the fire.
  std::map<const kitchens::RawFoodDesign*, kitchens::Recipe> recipeOfLeftover_;
};

}  // namespace player
