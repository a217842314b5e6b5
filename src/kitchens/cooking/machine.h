// An automatic station: a pot, fryer, oven or blender that fills its empty containers by itself
// whenever it is woken. Nothing burns in it.
#pragma once

#include "kitchens/cooking/containers.h"
#include "kitchens/cooking/cook_timer.h"

namespace game::kitchens {

class Machine {
 public:
  Machine(Node& worktop, const MachineDesign& design, const KitchenDesign& kitchen,
          Containers& containers, Callback wakeAll);

  const MachineDesign& design() const { return design_; }
  Sprite& body() const { return *body_; }
  void showIfUnlocked();
  // Starts cooking if a container is empty. Every machine takes its names from the pots.
  void MakePasta();
  void setHeld(bool held);

 private:
  void startCycle();
  void PastaFillBowl();
  void PastaAnimation(bool stirsContents);
  void StopSoupAnimation();

  const MachineDesign& design_;
  const KitchenDesign& kitchen_;
  Containers& containers_;
  Callback wakeAll_;
  double cookTime_;
  std::vector<Sprite*> parts_;  // All that shows once it is unlocked.
  Sprite* body_ = nullptr;
  Sprite* contents_ = nullptr;
  Sprite* fan_ = nullptr;
  CookTimer* timer_ = nullptr;
  int runningCycles_ = 0;
};

}  // namespace game::kitchens
