// Gives a lesson: a hand points at one thing after another, and until the last step nothing but
// that thing takes a tap.
#pragma once

#include "kitchens/cooking/worktop.h"
#include "kitchens/tutorial/instruction_board.h"

namespace game::kitchens {

// The lesson that the saved tutorial stage asks for in the selected level, or null.
const Lesson* pendingLesson(const KitchenDesign& design);

class Guide {
 public:
  // `begin` brings the customers and starts the machines: at once, or after the welcome.
  Guide(const StageSet& set, const Lesson& lesson, Worktop& worktop, Callback begin);

  bool isDone() const { return step_ == lesson_.steps.size(); }
  // The kitchen lacks what the step needs, so the player must be let out.
  bool isStuck() const { return !worktop_.isEquippedFor(lesson_.steps[step_].tap); }
  // Takes every tap while the lesson lasts.
  void Indication1(Vec2 point);
  // Gives way to normal play. The lesson stays pending for the next level.
  void breakOff();

 private:
  // The welcome.
  void IndicationPopup();
  void endWelcome();
  void start();
  void openStep();
  void removeHints();
  void finish();

  const StageSet& set_;
  const Lesson& lesson_;
  Worktop& worktop_;
  Callback begin_;
  bool isWelcoming_;
  std::size_t step_ = 0;
  InstructionBoard* board_ = nullptr;
  Sprite* shade_ = nullptr;
  Sprite* hand_ = nullptr;
};

}  // namespace game::kitchens
