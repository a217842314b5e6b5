/*
 * Builds a layer from a board picture, its text and a pulsing prompt, and reuses the same nodes
 * for later messages. carryOn() strips it down to the board, while showAgainAfter() changes the
 * words and ends in a delayed show(), so the wait is noticed only if the caller has hidden the
 * layer first, as Guide does after an accepted tap.
 */
#include "kitchens/tutorial/instruction_board.h"

#include "app/shared_state.h"
#include "kitchens/tutorial/spotlight.h"

namespace game::kitchens {
namespace {

constexpr Vec2 kTextAt{143, 103};
constexpr Color kCreamHalo{255, 246, 224};  // Brown alone is lost on a dimmed kitchen.

TextStyle boardStyle(float size) { return {.size = size, .color = kBrownInk, .box = {250, 132}}; }

TextStyle continueStyle(const ContinueLine& line) {
  if (line.outlined) return {.size = 35, .outline = kGreenOutline, .outlineWidth = 2};
  return {.size = 35, .color = kBrownInk, .outline = kCreamHalo, .outlineWidth = 3};
}

}  // namespace

InstructionBoard::InstructionBoard(const Guidance& guidance, Vec2 at, std::string_view text,
                                   float textSize)
    : board_(addSprite(*this, "PA_Instruction_Popup.png", at)),
      text_(addLabel(board_, text, boardStyle(textSize), kTextAt)),
      continueLine_(addLabel(*this, "Tap To Continue", continueStyle(guidance.continueLine),
                             {kScreenCentre.x, guidance.continueLine.y})) {
  setScale(guidance.boardZoom * state.Scale_XY, guidance.boardZoom);
  continueLine_.run(forever(sequence({scaleTo(0.5, 0.9f), scaleTo(0.5, 1)})));
}

void InstructionBoard::dimKitchen() {
  dim_ = &addSprite(*this, "BlackBG_2.png", kScreenCentre, -1);
  dim_->setOpacity(kShadeOpacity);
}

void InstructionBoard::carryOn(Vec2 at, std::string_view text, float textSize) {
  if (dim_) dim_->hide();
  continueLine_.hide();
  board_.setPosition(at);
  text_.setStyle(boardStyle(textSize));
  text_.setText(text);
}

void InstructionBoard::showAgainAfter(double seconds, std::string_view text) {
  text_.setText(text);
  // Drops the guidance's boardZoom: from here on the board has its plain scale.
  setScale(state.Scale_XY, 1);
  // Qualified, because inside the class a bare show() would name the node's own method and not the
  // action.
  run(sequence({delay(seconds), engine::show()}));
}

}  // namespace game::kitchens
