// One pan, tandoor or oven of a manual station. Its food cooks, is ready for a while, and burns.
#pragma once

#include "kitchens/cooking/cook_timer.h"
#include "kitchens/cooking/tap.h"
#include "kitchens/design/equipment.h"

namespace game::kitchens {

class Slot {
 public:
  enum class Stage { Absent, Empty, Busy, Ready, Burnt };
  using Burnt = std::function<void(Vec2 where)>;

  Slot(Node& worktop, const ManualStationDesign& station, int place, bool timerHasCover,
       Burnt burnt);

  Stage stage() const { return stage_; }
  int place() const { return place_; }
  Sprite& body() const { return *body_; }
  // Only while it holds some.
  const RawFoodDesign& food() const { return *food_; }
  bool isUnder(const Tap& tap) const;

  void setOwned(bool owned);
  void setHeld(bool held);
  void fill(const RawFoodDesign& food, bool isGuided);
  void empty();

 private:
  void addBodyAndFood(Node& worktop, const SlotDesign& design);
  // Any food's motion while it cooks.
  void FalafelAnimation(bool isGuided);
  void becomeReady(bool canBurn);
  void enter(Stage stage);

  const ManualStationDesign& station_;
  int place_;
  Burnt burnt_;
  double cookTime_;
  Stage stage_ = Stage::Absent;
  const RawFoodDesign* food_ = nullptr;
  Sprite* fire_ = nullptr;
  Sprite* body_ = nullptr;
  Sprite* foodSprite_ = nullptr;  // The body itself where that shows the food.
  Sprite* lock_ = nullptr;
  ParticleEffect* steam_ = nullptr;
  CookTimer* timer_ = nullptr;
  Vec2 foodAt_;
};

}  // namespace game::kitchens
