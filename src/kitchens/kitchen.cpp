/*
 * Runs one visit to a kitchen from the start panel to the level's end. The parts report through
 * callbacks: the worktop offers dishes to the service and reports broken rules, the counter
 * reports departures, the clock its end. The phase decides what still counts: it goes from Opening
 * to Playing, then to Won or Missed, and a rescue brings it back to Playing. Taps pass the guide,
 * the introduction and the boosters before they reach the worktop.
 */
#include "kitchens/kitchen.h"

#include "kitchens/cooking/props.h"
#include "kitchens/hud/start_panel.h"
#include "kitchens/tutorial/unlock_show.h"
#include "levels/level_complete_popup.h"
#include "levels/pause_screen_popup.h"
#include "levels/rescue_offer.h"

namespace game::kitchens {
namespace {

constexpr double kMachineStartDelay = 1;
constexpr double kEndCheckDelay = 1;
constexpr std::string_view kEndCheck = "end check";
constexpr Frames kCurtain{"Curten_Ani_%d.png", 16, 0.1f};

template <class LevelPopup>
void open(Node& kitchen) {
  kitchen.add(std::make_unique<LevelPopup>(), LevelPopup::kOrder);
}

// A fixed level must be selected before selectedLevelData() is called at the end, or the set would
// hold the data of the level selected before.
StageSet setStage(const KitchenDesign& design, GameLayer& kitchen) {
  if (design.flow.fixedLevel) {
    state.SelectedLevel = *design.flow.fixedLevel;
    state.SelectedSubLevel = 1;
  }
  if (design.guidance.stageAtSetUp) setTutorialStage(design, *design.guidance.stageAtSetUp);

  const Scenery& scenery = design.scenery;
  Layer& play = addLayer(kitchen);
  // Only the width takes Scale_XY; the height keeps the design's zoom.
  play.setScale(scenery.zoom * state.Scale_XY, scenery.zoom);
  play.setPosition({0, -scenery.drop});
  if (scenery.zoomsBackdrop) {
    addSprite(play, scenery.backdrop.picture, scenery.backdrop.at, kBackdropOrder);
  } else {
    addHudSprite(kitchen, scenery.backdrop.picture, scenery.backdrop.at, kBackdropOrder);
  }
  return {design, selectedLevelData(), kitchen, play};
}

}  // namespace

Scene Kitchen::createScene(int number) {
  auto scene = std::make_unique<Node>();
  scene->add(std::make_unique<Kitchen>(number));
  return scene;
}

// The members are built back to front.
Kitchen::Kitchen(int number)
    : GameLayer(kitchenDesign(number).className),
      number_(number),
      set_(setStage(kitchenDesign(number), *this)),
      counter_(addCounter()),
      curtain_(addSprite(set_.play, format(kCurtain.pattern, 1), kScreenCentre)),
      worktop_(addWorktop()),
      hud_(add(std::make_unique<Hud>(set_))),
      score_(set_, hud_),
      service_(set_, counter_, score_),
      boosters_(set_, hud_, counter_, service_, worktop_),
      rules_(set_),
      clock_(set_, hud_, [this] { LevelComplete(); }) {
  // Customers must not lose patience while the player reads what the game has to say.
  standStillUnderNotices();
  curtain_.hide();
  OpenLevelStartPopup(set_, rules_.shown());
  after(kStartPanelSeconds, [this] { StartPlayArea(); });
}

Counter& Kitchen::addCounter() {
  Counter::Events events{.departed = [this](int customersLeft) { customerDeparted(customersLeft); },
                         .customerLost = [this](Vec2 where) { breakRule(kNoLostCustomer, where); }};
  return set_.play.add(std::make_unique<Counter>(set_, std::move(events)));
}

Worktop& Kitchen::addWorktop() {
  addSprite(set_.play, set_.design.scenery.counter, kScreenCentre);
  Worktop::Events events{
      .dishOffered =
          [this](const Dish& dish, Vec2 at) {
            // Asked before the serve, which may change the orders that are looked at.
            const int passedOver = counter_.iconsPassedOver(dish.code);
            return Containers::Reception{service_.ItemValidation(dish, at), passedOver};
          },
      .BurnItemCall = [this](Vec2 where) { breakRule(kNoBurning, where); },
      .isDustbinUseCall = [this](Vec2 where) { breakRule(kNoDustbin, where); }};
  return set_.play.add(std::make_unique<Worktop>(set_.design, std::move(events)));
}

void Kitchen::StartPlayArea() {
  phase_ = Phase::Playing;
  if (const float clockDelay = set_.design.flow.clockDelay; clockDelay > 0) {
    // Only the clock waits; the rest of the start goes on at once.
    after(clockDelay, [this] { clock_.start(); });
  } else {
    clock_.start();
  }
  showUnlockIfDue(set_, worktop_);
  worktop_.RotiShowMethod();

  // An introduction goes before a lesson, and its branch calls a customer without waking the
  // machines. With a lesson, customers and machines wait for the guide's callback.
  if (const Introduction* introduction = dueIntroduction(set_.design)) {
    introduction_.emplace(set_, *introduction, boosters_);
    counter_.CustomerComeInStore();
  } else if (const Lesson* lesson = pendingLesson(set_.design)) {
    guide_.emplace(set_, *lesson, worktop_, [this, lesson] {
      ViewMethodStart();
      if (lesson->welcome) counter_.callNextAfter(lesson->welcome->secondCustomerDelay);
    });
  } else {
    ViewMethodStart();
  }
}

void Kitchen::ViewMethodStart() {
  counter_.CustomerComeInStore();
  worktop_.wakeMachinesAfter(kMachineStartDelay);
}

// No touch gets here while the kitchen is paused.
void Kitchen::touchEnded(Vec2 point) {
  if (phase_ == Phase::Opening && set_.design.boosters.answerBeforePlay) tapBoosters(point);
  if (phase_ == Phase::Opening || phase_ == Phase::Missed) return;
  // While a lesson runs, each tap goes to the guide, except one on the pause button when the guide
  // is stuck.
  if (guide_ && !guide_->isDone()) {
    return guide_->isStuck() && hud_.isPauseButtonAt(point) ? openPausePopup()
                                                            : guide_->Indication1(point);
  }
  if (introduction_ && introduction_->isExplaining()) return introduction_->pointAtButton();
  // The boosters are tried first because using one ends the introduction, which tapBoosters() then
  // clears. The check after it is reached only when no booster button was hit.
  if (tapBoosters(point) || (introduction_ && introduction_->allowsOnlyBoosters())) return;
  if (hud_.isPauseButtonAt(point)) return openPausePopup();
  worktop_.tap(point);
}

bool Kitchen::tapBoosters(Vec2 point) {
  const Boosters::Outcome outcome = boosters_.tap(point);
  if (outcome == Boosters::Outcome::Used && introduction_) {
    introduction_->end();
    introduction_.reset();
  }
  return outcome != Boosters::Outcome::NoButton;
}

void Kitchen::PauseView() {
  setHeld(true);
  sound().pauseEffects();
}

void Kitchen::ResumeView() {
  setHeld(false);
  sound().resumeEffects();
}

// What flies over the scene, the curtain and the show of a broken rule are never held.
void Kitchen::setHeld(bool held) {
  setPaused(held);
  counter_.setTreePaused(held);
  worktop_.setHeld(held);
  hud_.setTreePaused(held);
}

void Kitchen::openPausePopup() {
  if (phase_ != Phase::Playing) return;
  PauseView();
  playSounds(set_.design.hud.onPause);
  open<Pause_Screen_Popup>(*this);
}

void Kitchen::customerDeparted(int customersLeft) {
  if (!set_.level.isTimed) hud_.showCount(customersLeft);
  // Scheduled under a name, so that AddCustomerMethod() can cancel it when customers return.
  if (customersLeft == 0) scheduleOnce(kEndCheck, kEndCheckDelay, [this] { LevelComplete(); });
}

void Kitchen::breakRule(const Rule& rule, Vec2 where) {
  // Showing a broken rule leaves the phase at Playing, so isPaused() is what keeps a second break
  // from opening another offer. apply() stands last and is asked only once the first two checks
  // have passed.
  if (phase_ != Phase::Playing || isPaused() || !rules_.apply(rule)) return;
  if (guide_) guide_->breakOff();
  PauseView();
  rules_.showBreak(rule, where, [this] { OpenSecondChancePopup(); });
}

void Kitchen::OpenSecondChancePopup() {
  score_.handOverResults();
  open<SecondChance_Popup>(*this);
}

// Both the clock and the last departure lead here; whichever comes second finds it decided.
void Kitchen::LevelComplete() {
  if (phase_ != Phase::Playing) return;
  clock_.stop();
  score_.isGoalMet() ? win() : offerRescue();
}

void Kitchen::win() {
  // Set before the curtain runs, so that an end check arriving meanwhile finds the level decided.
  phase_ = Phase::Won;
  score_.handOverCoins();
  if (!set_.design.flow.hasCurtain) return CallLevelCompletePopup();
  curtain_.show();
  curtain_.run(sequence({playOnce(kCurtain), call([this] { CallLevelCompletePopup(); })}));
}

void Kitchen::CallLevelCompletePopup() {
  // Covers the coins that came in while the curtain was running; win() has already handed over the
  // earlier ones.
  if (set_.design.flow.paysCoinsEarnedUnderCurtain) score_.handOverCoins();
  PauseView();
  open<LevelComplete_Popup>(*this);
}

void Kitchen::offerRescue() {
  phase_ = Phase::Missed;
  score_.handOverResults();
  if (set_.level.isTimed) return AddTimePopupOpen();
  // With 0 the offer opens at once. Otherwise input stays locked for as long as the wait, 3
  // seconds by default.
  const double wait = set_.design.flow.customersOfferDelay;
  if (wait == 0) return AddCustomerPopupOpen();
  lockInputFor(wait);
  after(wait, [this] { AddCustomerPopupOpen(); });
}

// Everybody has left, so the kitchen runs on under this offer.
void Kitchen::AddCustomerPopupOpen() { open<ExtraCustomer_Popup>(*this); }

void Kitchen::AddTimePopupOpen() {
  PauseView();
  open<ExtraTime_Popup>(*this);
}

void Kitchen::AddCustomerMethod() {
  counter_.bringBackLastThree();
  // When the clock runs out within a second of the last departure, that departure's check is still
  // pending. Left alone, it would call LevelComplete() again while the returned customers are
  // waiting to be served.
  unschedule(kEndCheck);
  phase_ = Phase::Playing;
}

void Kitchen::AfterAddTimePopup() {
  ResumeView();
  clock_.grantExtraTime();
  phase_ = Phase::Playing;
  // Time alone is no help once there is nobody left to serve.
  if (!counter_.hasOrdersToCome()) AddCustomerMethod();
}

}  // namespace game::kitchens
