/*
 * Fills containers without the player's help. Waking a machine counts the containers at the stage
 * it fills and starts cook cycles for them; a cycle runs the motion and the timer, and the end of
 * the timer moves containers on. They are looked up again at that point, since their stages may
 * have changed while the food cooked. Cycles may overlap, so a counter and not a flag tracks them.
 */
#include "kitchens/cooking/machine.h"

#include "kitchens/cooking/props.h"
#include "kitchens/stage_set.h"

namespace game::kitchens {
namespace {

constexpr double kFirstVisitCookTime = 1;
constexpr float kTimerScale = 0.7f;
constexpr float kFanDegreesPerSecond = 720;
constexpr std::string_view kMotion = "working motion";

}  // namespace

Machine::Machine(Node& worktop, const MachineDesign& design, const KitchenDesign& kitchen,
                 Containers& containers, Callback wakeAll)
    : design_(design),
      kitchen_(kitchen),
      containers_(containers),
      wakeAll_(std::move(wakeAll)),
      cookTime_(cookTime(design.cookTimeKey)) {
  const auto addPart = [&](const Prop& prop) {
    return parts_.emplace_back(&addProp(worktop, prop));
  };
  // The unlock keys show or hide whatever addPart() records. The contents stay out of that list,
  // since only a running cycle shows them.
  for (const Prop& part : design.partsBehind) addPart(part);
  body_ = addPart(design.body);
  if (design.fan) fan_ = addPart(*design.fan);
  if (const auto& contents = design.contents) {
    contents_ =
        &addSprite(design.contentsInsideBody ? *body_ : worktop, contents->picture, contents->at);
    contents_->hide();
  }
  Sprite* holder = design.timerHolder ? addPart(*design.timerHolder) : body_;
  timer_ =
      &holder->addAt<CookTimer>(design.timerAt, 0, kTimerScale, kitchen.scenery.timersHaveCovers);
}

void Machine::showIfUnlocked() {
  for (Sprite* part : parts_) part->setVisible(areUnlocked(design_.unlockKeys));
}

void Machine::MakePasta() {
  auto wanted = std::ssize(containers_.at(design_.onto));
  // The condition turns into 0 or 1: with three empty containers and nothing running it gives one
  // cycle, with a cycle running none. Without this batching the same three containers start three
  // cycles.
  if (design_.batching == Batching::OneAtATime) {
    wanted = runningCycles_ == 0 && (wanted > 0 || containers_.firstAt(design_.alsoStartsFor));
  }
  for (; wanted > 0; --wanted) startCycle();
}

void Machine::setHeld(bool held) {
  body_->setPaused(held);
  timer_->setTreePaused(held);
}

void Machine::startCycle() {
  const bool isQuick = design_.quickOnFirstVisit && tutorialStage(kitchen_) == kFirstVisit;
  ++runningCycles_;
  respond(*body_, design_.onStart);
  PastaAnimation(!isQuick);
  timer_->countDown(CookTimer::Look::Cooking, isQuick ? kFirstVisitCookTime : cookTime_,
                    [this] { PastaFillBowl(); });
}

void Machine::PastaFillBowl() {
  // Counted down before the early return, or a one-at-a-time machine that found no container would
  // never start again.
  --runningCycles_;
  StopSoupAnimation();
  std::vector<Container*> empty = containers_.at(design_.onto);
  if (empty.empty()) return;
  // The list runs from the lowest number, so this keeps the first container; without the cut, one
  // cycle fills every container found.
  if (design_.batching == Batching::OnePerContainer) empty.resize(1);
  respond(*body_, design_.onFinish);
  for (Container* container : empty) container->advanceTo(design_.makes, design_.onContainer);
  if (design_.wakesMachinesAfterFilling) wakeAll_();
}

void Machine::PastaAnimation(bool stirsContents) {
  StopSoupAnimation();
  if (design_.frames) body_->run(forever(playOnce(*design_.frames)), kMotion);
  if (fan_) fan_->run(forever(rotateBy(1, kFanDegreesPerSecond)), kMotion);
  if (!contents_) return;
  contents_->setPicture(design_.contents->picture);
  contents_->show();
  if (design_.contents->loop && stirsContents) {
    contents_->run(forever(playOnce(*design_.contents->loop)), kMotion);
  }
}

void Machine::StopSoupAnimation() {
  for (Sprite* moving : {body_, fan_, contents_}) {
    if (moving) moving->stopAction(kMotion);
  }
  if (contents_) contents_->hide();
}

}  // namespace game::kitchens
