/*
 * Shows one pre-level booster and holds whether it is chosen. toggle() only flips the choice;
 * spendIfChosen() takes one from the count and sets the used flag, and putBack() clears choice and
 * flag without returning anything to the count. refresh() redraws from the saved values.
 */
#include "levels/booster_button.h"

#include "app/daily_tasks.h"

namespace game {
namespace {

constexpr Vec2 kCountOnBadge{15, 14};

}  // namespace

// The count hangs from the badge, so a locked button, which hides its badge, shows no number
// either.
BoosterButton::BoosterButton(const PreLevelBooster& booster,
                             std::function<void(BoosterButton&)> onTap)
    : booster_(booster),
      button_(addButton(*this, booster.picture, booster.buttonAt,
                        [this, onTap = std::move(onTap)] { onTap(*this); })),
      badge_(addSprite(*this, "LevelStart_IconPlus.png", booster.badgeAt)),
      count_(addLabel(badge_, "", {.size = 25}, kCountOnBadge)) {}

void BoosterButton::refresh() {
  const bool isUnlocked = savedBool(booster_.unlockKey);
  button_.setPicture(isUnlocked ? booster_.picture : "LevelStart_Lock.png");
  button_.setEnabled(isUnlocked);
  badge_.setVisible(isUnlocked);
  badge_.setPicture(isChosen_ ? "LevelStart_IconDone.png" : "LevelStart_IconPlus.png");
  count_.setVisible(!isChosen_);
  count_.setText(std::to_string((state.*booster_.count).reload()));
}

void BoosterButton::putBack() {
  isChosen_ = false;
  state.*booster_.isUsed = false;
  refresh();
}

void BoosterButton::toggle() {
  if ((state.*booster_.count).reload() <= 0) return;
  isChosen_ = !isChosen_;
  refresh();
  // Choosing always bounces; putting back does so only for boosters that ask for it.
  if (isChosen_ || booster_.bouncesWhenPutBack) {
    button_.run(sequence({scaleTo(0.05, 0.8f, 1), scaleTo(0.05, 1)}));
  }
}

void BoosterButton::spendIfChosen() {
  if (!isChosen_) return;
  (state.*booster_.count).add(-1);
  state.*booster_.isUsed = true;
  countForTask(DailyTask::Boosters);
}

}  // namespace game
