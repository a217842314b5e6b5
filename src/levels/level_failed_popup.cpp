/*
 * Builds the whole popup in its constructor, where the goal figures are read once from the shared
 * state and fix the bar's length. Retry shows its press first and then replaces the scene with the
 * same kitchen. Close starts the closing motions and hands over to ReplaceLevelScreen.
 */
#include "levels/level_failed_popup.h"

#include "app/level_data.h"
#include "app/motions.h"
#include "app/routes.h"
#include "app/shared_state.h"

namespace game {
namespace {

constexpr Popup::Look kLook{.zoom = 1.4f, .dimOpacity = 160, .stopsEffects = true};
constexpr Vec2 kPanelAt{512, 387};
constexpr Vec2 kTitleAt{514, 559};
constexpr Vec2 kBarAt{512, 400};
constexpr Vec2 kRetryAt{512, 290};
constexpr Vec2 kCloseAt{686, 538};

int reached(GoalMode mode) {
  if (mode == GoalMode::Hearts) return state.CurrentViewSmiley;
  return mode == GoalMode::Dishes ? state.CurrentViewDish : state.CurrentViewCoin;
}

// The count is capped at the goal, so an overshoot still gives 100. Multiplying before the integer
// division keeps the fraction: 7 of 9 gives 77. A goal of zero or less counts as full, which also
// avoids a division by zero.
int wholePercentOfGoal() {
  const LevelData level = selectedLevelData();
  return level.goal > 0 ? std::min(reached(level.goalMode), level.goal) * 100 / level.goal : 100;
}

}  // namespace

LevelFailed_Popup::LevelFailed_Popup() : Popup("LevelFailed_Popup", kLook) {
  Sprite& panel = addSprite(content(), "SortCoin_Popup.png", kPanelAt);
  title_ = &addLabel(content(), "Level Failed", {.size = 37, .shadow = Vec2{2, -2}}, kTitleAt);
  Sprite& track = addSprite(content(), "KD_Challenge_Failed_ProgressBG.png", kBarAt);
  addProgress(track, "KD_Challenge_Failed_Progress.png", Sweep::FromLeft, track.size().centre())
      .setPercent(static_cast<float>(wholePercentOfGoal()));
  retry_ = &addButton(content(), "KD_Challenge_Failed_TryAgain.png", kRetryAt,
                      [this] { ContinueMethod(); });
  close_ = &addButton(content(), "Setting_Close.png", kCloseAt, [this] { CloseMethod(); });

  popIn(panel, 0.05);
  popIn(*retry_, 0.1);
  popIn(*close_, 0.15);
  popIn(*title_, 0.2);
}

void LevelFailed_Popup::ContinueMethod() {
  Touch_Disable();
  pressFeedback(*retry_, [this] { ReplaceScreen(); });
}

void LevelFailed_Popup::ReplaceScreen() {
  // Needs a LevelHost among the popup's ancestors, which gives the number of the kitchen to
  // reopen.
  director().replaceScene(routes.kitchen(ancestor<LevelHost>()->kitchenNumber()));
}

void LevelFailed_Popup::CloseMethod() {
  beginClose({.inputLock = 0.3, .seconds = 0.3, .shieldsControls = false}, ReplaceLevelScreen);
  scaleThrough(*title_, 0.1, {0});
  scaleThrough(*close_, 0.15, {0});
  scaleThrough(*retry_, 0.2, {0});
}

}  // namespace game
