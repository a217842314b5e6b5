/*
 * Leads the player through the tutorial by moving and rewording one set of nodes. leaveForShop()
 * hides them all and tells the shop which tutorial to show; returnFromShop() clears that, changes
 * the words and aims the hand again. Then spotlightPlay() moves the light and dismissCard() lets
 * the hub go.
 */
#include "levels/booster_tutorial.h"

#include "app/motions.h"

namespace game {
namespace {

constexpr int kOverTheHub = 1;
constexpr int kShadeOpacity = 180;
constexpr float kPlaySpotlightScale = 2;
constexpr Vec2 kCardAt{442, 398};
constexpr TextStyle kWordsStyle{.size = 30, .color = {248, 110, 65}, .box = {360, 170}};

// Grows from nothing; the back easing overshoots full size before it settles.
void spring(Node& node) {
  node.setScale(0);
  node.run(easeBackOut(scaleTo(0.2, state.Scale_XY, 1)));
}

}  // namespace

const PreLevelBooster* BoosterTutorial::boosterIntroducedAt(int level, int subLevel) {
  // The result points into kPreLevelBoosters itself, not to a copy, which lets teaches() compare
  // addresses.
  const auto found = std::ranges::find(kPreLevelBoosters, level, &PreLevelBooster::tutorialLevel);
  return subLevel == 1 && found != kPreLevelBoosters.end() ? &*found : nullptr;
}

BoosterTutorial::BoosterTutorial(const PreLevelBooster& booster)
    : booster_(booster),
      spotlight_(addSprite(*this, "IndicationBG3.png", booster.spotlightAt)),
      hand_(addPointingHand(*this, {})),
      card_(addSprite(*this, "NewInstrucion_Popup.png", kCardAt)),
      words_(addLabel(card_, format("Collect your free %s Boosts.", booster.name), kWordsStyle,
                      card_.size().centre())) {
  setGlobalOrder(kOverTheHub);
  spotlight_.setOpacity(kShadeOpacity);
  spring(spotlight_);
  hand_.setScale(state.Scale_XY, 1);
  pointFrom(booster.handBeforeShop);
  card_.setScale(state.Scale_XY, 1);
  // Saved at once, so the booster stays unlocked even if the player leaves midway.
  saveBool(booster.unlockKey, true);
  state.indicationShown = true;
}

void BoosterTutorial::leaveForShop() {
  hide();
  state.isShowingIndication = booster_.shopTutorial;
}

void BoosterTutorial::returnFromShop() {
  awaitsShop_ = false;
  state.isShowingIndication = ShopTutorial::None;
  words_.setText(format("Try to use your free %s boosts!", booster_.name));
  show();
  pointFrom(booster_.handAfterShop);
  card_.show();
  spring(card_);
}

void BoosterTutorial::spotlightPlay(Vec2 at) {
  spotlight_.setScale(kPlaySpotlightScale);
  spotlight_.setPosition(at);
  hand_.hide();
}

void BoosterTutorial::dismissCard() {
  card_.hide();
  state.indicationShown = false;
}

void BoosterTutorial::pointFrom(std::optional<Vec2> at) {
  hand_.setVisible(at.has_value());
  if (!at) return;
  hand_.setPosition(*at);
  aimHand(hand_, booster_.buttonAt);
}

// Covers a removal before dismissCard(), which would otherwise leave the hub held.
void BoosterTutorial::onRemoved() { state.indicationShown = false; }

}  // namespace game
