/*
 * Builds the kitchen's equipment from its tables and keeps, under picture names, a function for
 * each thing that can be tapped. A tap first tries burnt food and then walks the tap order until
 * one result ends the touch. When a container is emptied, its callback wakes the machines that
 * refill that kind. These functions hold references to the equipment and the design, so both must
 * stay in place as long as the worktop is used.
 */
#include "kitchens/cooking/worktop.h"

#include <utility>

#include "app/saved_game.h"
#include "kitchens/cooking/props.h"
#include "kitchens/design/recipes.h"

namespace game::kitchens {
namespace {

constexpr double kRefillDelay = 0.5;
constexpr double kResetRefillDelay = 0.2;
constexpr int kLongestCookTime = 60;

}  // namespace

Worktop::Worktop(const KitchenDesign& design, Events events)
    : design_(design),
      events_(std::move(events)),
      machineLayer_(add(std::make_unique<Node>())),
      containers_(*this, design, events_.dishOffered,
                  [this](const ContainerDesign& kind) { refill(kind); }) {
  for (const Prop& prop : design.scenery.props) addProp(machineLayer_, prop);
  for (const MachineDesign& machine : design.machines) addMachine(machine);
  for (const ContainerDesign& kind : design.containers) {
    targets_[kind.empty] = [this, &kind](const Tap& tap) { return containers_.tap(kind, tap); };
  }
  for (const ToppingDesign& entry : design.toppings) {
    // A deque keeps its elements in place as it grows at the end, which the pointers and lambdas
    // taken here rely on.
    Topping& topping = toppings_.emplace_back(*this, entry, containers_);
    items_[entry.source.picture] = &topping.sprite();
    targets_[entry.source.picture] = [&topping](const Tap& tap) { return topping.tap(tap); };
  }
  for (const ManualStationDesign& station : design.stations) addStation(station);
  // Comes last, since it visits all the equipment built above.
  UnLockItem();
}

void Worktop::addMachine(const MachineDesign& design) {
  Machine& machine = machines_.emplace_back(machineLayer_, design, design_, containers_,
                                            [this] { wakeMachinesAfter(0); });
  items_[design.body.picture] = &machine.body();
  // A machine in the tap order is woken by any tap that gets as far as it.
  targets_[design.body.picture] = [&machine](const Tap&) {
    machine.MakePasta();
    return kPassedOn;
  };
}

void Worktop::addStation(const ManualStationDesign& design) {
  ManualStation& station = stations_.emplace_back(
      *this, design, containers_, design_.scenery.timersHaveCovers, events_.BurnItemCall);
  targets_[design.picture] = [&station](const Tap& tap) { return station.tapReadyFood(tap); };
  for (RawFood& food : station.foods()) {
    const PictureName& name = food.design().source.picture;
    items_[name] = &food.source();
    targets_[name] = [&station, &food](const Tap& tap) { return station.tapRawFood(food, tap); };
  }
}

void Worktop::UnLockItem() {
  containers_.showOwned();
  for (Machine& machine : machines_) machine.showIfUnlocked();
  for (Topping& topping : toppings_) topping.showIfUnlocked();
  for (ManualStation& station : stations_) station.showOwned();
}

// Each kind of container and station needs at least one place in the save, and no machine may take
// longer than 60 seconds. Only raw foods, toppings and machines are in the item list, so another
// target skips the visibility check.
bool Worktop::isEquippedFor(const PictureName& target) const {
  const auto hasPlace = [](const auto& kind) { return savedInt(kind.countKey) > 0; };
  const auto works = [](const auto& kind) {
    return cookTime(kind.cookTimeKey) <= kLongestCookTime;
  };
  return std::ranges::all_of(design_.containers, hasPlace) &&
         std::ranges::all_of(design_.stations, hasPlace) &&
         std::ranges::all_of(design_.machines, works) &&
         (!items_.contains(target) || item(target).isVisible());
}

void Worktop::RotiShowMethod() {
  for (ManualStation& station : stations_) {
    for (RawFood& food : station.foods()) food.layOutPortions();
  }
}

void Worktop::SoupReady() {
  for (Machine& machine : machines_) machine.MakePasta();
}

void Worktop::wakeMachinesAfter(double seconds) {
  scheduleOnce(
      "wake machines", seconds, [this] { SoupReady(); }, design_.flow.timerAskedAgain);
}

void Worktop::setHeld(bool held) {
  setPaused(held);
  containers_.setHeld(held);
  for (Machine& machine : machines_) machine.setHeld(held);
  for (ManualStation& station : stations_) station.setHeld(held);
}

void Worktop::refill(const ContainerDesign& emptied) {
  for (Machine& machine : machines_) {
    if (machine.design().onto != emptied.empty) continue;
    // A machine that restarts alone starts at once; for any other that fills this kind, all
    // machines are woken half a second later.
    if (machine.design().restart == Restart::AloneAtOnce) {
      machine.MakePasta();
    } else {
      wakeMachinesAfter(kRefillDelay);
    }
  }
}

void Worktop::tap(Vec2 point) {
  const Tap tap{point};
  // The first tap on burnt food returns false here, so it still goes through the tap order.
  if (throwsAway(tap)) return;
  for (const PictureName& target : design_.tapOrder) {
    // Each name in the tap order needs a target, since looking up a missing one throws. A result
    // that acted without ending the touch lets the tap go on.
    if (tapOnly(target, tap).endsTouch) return;
  }
}

void Worktop::TeaFillSound() { playSound("CoffeePour.wav"); }

void Worktop::KachoriBurnSound() const {
  if (!design_.flow.burnSound.empty()) playSound(design_.flow.burnSound);
}

void Worktop::ItemReset(int code, int containerNumber) {
  const Dish* dish = design_.dishWithCode(code);
  if (!dish) return;
  const Recipe recipe = recipeFor(design_, *dish);
  // Numbers count from 1 and places from 0, so container 1 goes back to place 0.
  containers_.putBack(*recipe.container, containerNumber - 1);
  // Machines are woken only if one does the recipe's first step; the recipe must have at least one
  // step.
  if (recipe.steps.front().machine) wakeMachinesAfter(kResetRefillDelay);
}

// The dustbin takes two taps on burnt food within one second of the wall clock.
bool Worktop::throwsAway(const Tap& tap) {
  for (ManualStation& station : stations_) {
    Slot* slot = station.burntSlotUnder(tap);
    if (!slot) continue;
    const int second = wallClock().localTime().tm_sec;
    // Stores this tap's second and compares it with the stored one: after a tap at second 41,
    // another during 41 empties the slot, while one at 42 counts as a first tap again.
    if (std::exchange(lastBurntTapSecond_, second) != second) return false;
    slot->empty();
    events_.isDustbinUseCall(slot->body().position());
    playSound(design_.flow.dustbinSound);
    return true;
  }
  return false;
}

}  // namespace game::kitchens
