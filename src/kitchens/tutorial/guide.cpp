/*
 * Walks the player through a lesson, one accepted tap at a time. With a welcome, the first tap
 * leads through endWelcome() to start(); without one the constructor calls start() itself. step_
 * is the shared cursor: openStep() reads it to place shade and hand, Indication1() advances it,
 * and the lesson is done when it equals the number of steps.
 */
#include "kitchens/tutorial/guide.h"

#include "app/motions.h"
#include "kitchens/cooking/props.h"
#include "kitchens/tutorial/spotlight.h"

namespace game::kitchens {
namespace {

constexpr Vec2 kWelcomeAt{512, 434};
constexpr Vec2 kBoardAfterWelcome{512, 464};

// A delay of 0 moves the node and leaves its visibility alone; any other delay keeps it hidden at
// the new place until the time is up.
void moveHint(Node& node, Vec2 to, double hiddenFor) {
  node.setPosition(to);
  if (hiddenFor == 0) return;
  node.hide();
  node.run(sequence({delay(hiddenFor), show()}));
}

}  // namespace

const Lesson* pendingLesson(const KitchenDesign& design) {
  for (const Lesson& lesson : design.guidance.lessons) {
    const auto& levels = lesson.onlyInLevels;
    // An empty list fits any level; otherwise one match is enough.
    const bool fitsLevel = levels.empty() || std::ranges::any_of(levels, isOpeningOf);
    if (lesson.stage == tutorialStage(design) && fitsLevel) return &lesson;
  }
  return nullptr;
}

Guide::Guide(const StageSet& set, const Lesson& lesson, Worktop& worktop, Callback begin)
    : set_(set),
      lesson_(lesson),
      worktop_(worktop),
      begin_(std::move(begin)),
      isWelcoming_(lesson.welcome.has_value()) {
  isWelcoming_ ? IndicationPopup() : start();
}

void Guide::IndicationPopup() {
  const Welcome& welcome = *lesson_.welcome;
  board_ = &set_.kitchen.add(std::make_unique<InstructionBoard>(set_.design.guidance, kWelcomeAt,
                                                                welcome.text, welcome.textSize),
                             kOverlayOrder);
  board_->dimKitchen();
}

void Guide::Indication1(Vec2 point) {
  // The tap that closes the welcome is used up here, wherever it lands, and never reaches the
  // worktop.
  if (isWelcoming_) return endWelcome();
  if (set_.design.guidance.clicksOnEveryTap) playSound(CommonTap);
  const LessonStep& step = lesson_.steps[step_];
  if (!worktop_.tapOnly(step.tap, {point, true, step.onTap}).acted) return;
  if (board_) board_->hide();
  // Advanced before the test: after the last of three steps it goes from 2 to 3, which leads to
  // finish() instead of reading a fourth step.
  ++step_;
  isDone() ? finish() : openStep();
}

void Guide::endWelcome() {
  const Welcome& welcome = *lesson_.welcome;
  isWelcoming_ = false;
  playSounds(welcome.onTap);
  board_->carryOn(kBoardAfterWelcome, welcome.textAfterTap, welcome.textSizeAfterTap);
  start();
}

void Guide::start() {
  shade_ = &addShade(set_.play, {}, set_.design.guidance.shadeScale);
  hand_ = &addPointingHand(set_.play, {}, kOverlayOrder);
  openStep();
  begin_();
}

void Guide::openStep() {
  const LessonStep& step = lesson_.steps[step_];
  const StepOpening& opening = step.opening;
  moveHint(*shade_, step.hint.shade, opening.shadeDelay);
  moveHint(*hand_, step.hint.hand, opening.handDelay);
  if (opening.inputLock > 0) set_.kitchen.lockInputFor(opening.inputLock);
  if (!opening.says.empty()) board_->showAgainAfter(opening.handDelay, opening.says);
}

void Guide::breakOff() {
  if (isDone()) return;
  // Makes isDone() true without saving stageWhenDone, which is why the lesson stays pending.
  step_ = lesson_.steps.size();
  removeHints();
}

void Guide::removeHints() {
  shade_->removeFromParent();
  hand_->removeFromParent();
  if (board_) board_->removeFromParent();
}

void Guide::finish() {
  removeHints();
  setTutorialStage(set_.design, lesson_.stageWhenDone);
  if (lesson_.closingInputLock > 0) set_.kitchen.lockInputFor(lesson_.closingInputLock);
}

}  // namespace game::kitchens
