// The board on which a kitchen speaks to the player, over a pulsing "Tap To Continue".
#pragma once

#include "kitchens/stage_set.h"

namespace game::kitchens {

class InstructionBoard : public Layer {
 public:
  InstructionBoard(const Guidance& guidance, Vec2 at, std::string_view text, float textSize);

  void dimKitchen();
  // The tap has come: only the board stays, at a new place and with a new text.
  void carryOn(Vec2 at, std::string_view text, float textSize);
  void showAgainAfter(double seconds, std::string_view text);

 private:
  Sprite& board_;
  Label& text_;
  Label& continueLine_;
  Sprite* dim_ = nullptr;
};

}  // namespace game::kitchens
