// Presents an in-play booster: a board explains it beside a customer who is about to leave, then a
// ring marks its button until a booster is used.
#pragma once

#include "kitchens/boosters.h"
#include "kitchens/tutorial/instruction_board.h"

namespace game::kitchens {

// The introduction that belongs to the selected level, or null.
const Introduction* dueIntroduction(const KitchenDesign& design);

class BoosterIntroduction {
 public:
  BoosterIntroduction(const StageSet& set, const Introduction& design, Boosters& boosters);

  bool isExplaining() const { return board_ != nullptr; }
  bool allowsOnlyBoosters() const { return design_.boostersOnly; }
  void pointAtButton();
  void end();

 private:
  const StageSet& set_;
  const Introduction& design_;
  Boosters& boosters_;
  Sprite& shade_;
  InstructionBoard* board_;
  Node* marks_ = nullptr;
};

}  // namespace game::kitchens
