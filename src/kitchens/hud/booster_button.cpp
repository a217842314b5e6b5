/*
 * Shows one in-play booster as a lock until its saved unlock key is set, then as its own picture
 * with a count badge. Which count, key and picture belong to it comes from one table, used by
 * construction, unlocking and counting alike. Only an unlocked button takes taps.
 */
#include "kitchens/hud/booster_button.h"

#include "app/shared_state.h"

namespace game::kitchens {
namespace {

constexpr float kCountRoom = 30;  // in the badge
constexpr TextStyle kCountStyle{.size = 22};

struct Kind {
  Mirrored SharedState::*count;
  const char* unlockKey;
  const char* picture;
};

// Indexed by the enum's value, so the rows must stand in the order of PlayBooster.
const Kind& kindOf(PlayBooster booster) {
  static constexpr Kind kKinds[] = {
      {&SharedState::TotalCandyBooster, "LoliPopBooster_UnLock", "KD_PA_CandyBtn.png"},
      {&SharedState::TotalMagicDishBooster, "TotalMagicDishUnLock", "KD_PA_MagicDish.png"},
      {&SharedState::TotalInstaServeBooster, "InstantServeUnLock", "KD_PA_InstantServe.png"},
  };
  return kKinds[static_cast<int>(booster)];
}

Vec2 shiftOf(const BoosterPlace& place) {
  return {state.isWideScreen() ? place.wideScreenShift : 0, 0};
}

}  // namespace

BoosterButton::BoosterButton(Node& parent, PlayBooster booster, const BoosterPlace& place)
    : booster_(booster),
      button_(addHudSprite(parent, "KD_PA_LockBtn.png", place.button + shiftOf(place))),
      badge_(addHudSprite(parent, "KD_PA_Btn_Round_Green.png", place.badge + shiftOf(place))),
      countLabel_(addLabel(badge_, "", kCountStyle, badge_.size().centre() - Vec2{1, 0})) {
  // Hidden before the saved key is read, because showUnlocked() brings it back.
  badge_.hide();
  refreshCount();
  if (savedBool(kindOf(booster).unlockKey)) showUnlocked();
}

Mirrored& BoosterButton::count() const { return state.*kindOf(booster_).count; }

void BoosterButton::unlock() {
  saveBool(kindOf(booster_).unlockKey, true);
  showUnlocked();
}

void BoosterButton::showUnlocked() {
  isUnlocked_ = true;
  button_.setPicture(kindOf(booster_).picture);
  badge_.show();
}

void BoosterButton::press() {
  // Only the width follows Scale_XY: at 1.2 it narrows to 1.08 and returns to 1.2.
  button_.run(sequence({scaleTo(0.1, 0.9f * state.Scale_XY, 1), scaleTo(0.1, state.Scale_XY, 1)}));
}

void BoosterButton::refreshCount() {
  countLabel_.setText(std::to_string(count().reload()));
  fitInto(countLabel_, kCountRoom);
}

}  // namespace game::kitchens
