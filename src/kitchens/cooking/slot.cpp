/*
 * Carries one place of a station through its stages: filling starts the cooking countdown, its end
 * makes the food ready, and a second countdown may burn it. Stage changes go through enter(),
 * which matches pictures, door, fire, lock and steam to the new stage. The timer's callbacks hold
 * a pointer to the slot, so it must stay at its address while one is pending.
 */
#include "kitchens/cooking/slot.h"

#include "app/shared_state.h"
#include "kitchens/cooking/props.h"

namespace game::kitchens {
namespace {

constexpr double kBurnWindow = 20;
constexpr double kGuidedCookTime = 1;
constexpr int kTimerOrder = 5;
constexpr std::string_view kMotion = "cooking motion";

// Meant to start from scale 0: the food pops up narrow, widens to full size, hops once and then
// bobs until it is stopped.
Action dropInAndBob() {
  return sequence(
      {scaleTo(0.05, 0.7f, 1), scaleTo(0.05, 1), jumpBy(0.3, {}, 50), forever(jumpBy(1, {}, 2))});
}

}  // namespace

Slot::Slot(Node& worktop, const ManualStationDesign& station, int place, bool timerHasCover,
           Burnt burnt)
    : station_(station),
      place_(place),
      burnt_(std::move(burnt)),
      cookTime_(cookTime(station.cookTimeKey)) {
  const SlotDesign& design = station.slots[place];
  if (design.fire) fire_ = &addProp(worktop, *design.fire);
  addBodyAndFood(worktop, design);
  if (!station.lock.empty()) lock_ = &addSprite(worktop, station.lock, design.at);
  Node* mount = &worktop;
  if (station.timerMount == TimerMount::Slot) mount = body_;
  if (station.timerMount == TimerMount::Food) mount = foodSprite_;
  timer_ = &mount->addAt<CookTimer>(design.timerAt, kTimerOrder, design.timerScale, timerHasCover);
  enter(Stage::Absent);
}

// The order of adding decides what covers what: food behind a door comes before the body, food on
// top after it. Food in the picture has no sprite of its own, so the pointer names the body.
void Slot::addBodyAndFood(Node& worktop, const SlotDesign& design) {
  const auto addFood = [this](Node& parent, Vec2 at) {
    foodAt_ = at;
    foodSprite_ = &addSprite(parent, station_.foods.front().cooking, at);
  };
  if (station_.seat == FoodSeat::BehindDoor) addFood(worktop, design.at);
  body_ =
      &addSprite(worktop, design.picture.empty() ? station_.picture : design.picture, design.at);
  body_->setScale(design.scale);
  const Vec2 middle = body_->size().centre();
  if (const auto& steam = station_.steam) {
    steam_ = &addParticles(*body_, steam->effect, steam->at.value_or(middle));
    steam_->setScale(steam->scale);
    steam_->setOpacity(steam->opacity);
  }
  if (station_.seat == FoodSeat::InPicture) foodSprite_ = body_;
  if (station_.seat == FoodSeat::Inside) addFood(*body_, station_.foodAt.value_or(middle));
  if (station_.seat == FoodSeat::OnTop) addFood(worktop, design.at);
}

bool Slot::isUnder(const Tap& tap) const {
  return tap.isOn(station_.seat == FoodSeat::OnTop ? *foodSprite_ : *body_);
}

void Slot::setOwned(bool owned) {
  // Only an absent slot changes, so a repeated call leaves food in a slot alone, and false takes
  // nothing away.
  if (owned && stage_ == Stage::Absent) enter(Stage::Empty);
}

void Slot::setHeld(bool held) {
  body_->setPaused(held);
  foodSprite_->setPaused(held);
  timer_->setTreePaused(held);
}

void Slot::fill(const RawFoodDesign& food, bool isGuided) {
  // Must be set first, as enter() reads the food's pictures.
  food_ = &food;
  enter(Stage::Busy);
  FalafelAnimation(isGuided);
  // Settled at filling, so a booster switched on later does not change this batch.
  const bool canBurn = !isGuided && !state.BurnproofUse;
  timer_->countDown(CookTimer::Look::Cooking, isGuided ? kGuidedCookTime : cookTime_,
                    [this, canBurn] { becomeReady(canBurn); });
}

void Slot::FalafelAnimation(bool isGuided) {
  switch (food_->motion) {
    case CookingMotion::Still: break;
    case CookingMotion::DropsIn:
      // An earlier bob may have been stopped in mid-jump, so the position is set anew.
      foodSprite_->setPosition(foodAt_);
      foodSprite_->setScale(0);
      foodSprite_->run(dropInAndBob(), kMotion);
      break;
    case CookingMotion::PlaysTwice: {
      if (isGuided) break;  // It would still be playing when the food is ready.
      const Action frames = playOnce(*food_->frames);
      foodSprite_->run(sequence({delay(0.5), frames, delay(1), frames}), kMotion);
      break;
    }
    case CookingMotion::Loops: foodSprite_->run(forever(playOnce(*food_->frames)), kMotion); break;
  }
}

void Slot::becomeReady(bool canBurn) {
  // A loop left running would go on putting its frames over the ready picture. Bobbing does not
  // change the picture and may last until the slot is emptied.
  if (food_->motion == CookingMotion::Loops) foodSprite_->stopAction(kMotion);
  playSound(KachoriReadySound);
  enter(Stage::Ready);
  if (!canBurn) return;
  timer_->countDown(CookTimer::Look::Warning, kBurnWindow, [this] {
    enter(Stage::Burnt);
    burnt_(body_->position());
  });
}

void Slot::empty() {
  // Without this the burn countdown would still reach its end and turn the emptied slot to burnt.
  timer_->cancel();
  foodSprite_->stopAction(kMotion);
  enter(Stage::Empty);
}

void Slot::enter(Stage stage) {
  stage_ = stage;
  const bool isOwned = stage != Stage::Absent;
  const bool holdsFood = isOwned && stage != Stage::Empty;
  // A door is shut while food cooks and open once it is ready or burnt. Open means that the body
  // is hidden and the food behind it shows.
  const bool isDoorOpen =
      station_.seat == FoodSeat::BehindDoor && holdsFood && stage != Stage::Busy;

  if (stage == Stage::Busy) foodSprite_->setPicture(food_->cooking);
  if (stage == Stage::Ready) foodSprite_->setPicture(food_->ready);
  if (stage == Stage::Burnt) foodSprite_->setPicture(food_->burnt);
  if (foodSprite_ != body_) {
    foodSprite_->setVisible(holdsFood);
  } else if (!holdsFood) {
    body_->setPicture(station_.picture);
  }
  body_->setVisible((isOwned || lock_) && !isDoorOpen);
  if (fire_) fire_->setVisible(isOwned);
  if (lock_) lock_->setVisible(!isOwned);

  if (!steam_) return;
  if (station_.steam->onlyWhileInUse ? holdsFood : isOwned) {
    steam_->start();
  } else {
    steam_->stop();
  }
}

}  // namespace game::kitchens
