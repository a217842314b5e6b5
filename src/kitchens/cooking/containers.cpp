/*
 * Keeps the kitchen's containers, each with a stage that tells what is in it, and finds, taps and
 * empties them. A tap on one whose stage is a dish's picture offers that dish through offer_; once
 * it is taken, the container is emptied and emptied_ is told. Kinds are told apart by the address
 * of their design, so a copy of a design matches nothing.
 */
#include "kitchens/cooking/containers.h"

#include <ranges>

#include "kitchens/cooking/props.h"

namespace game::kitchens {

Container::Container(Node& worktop, const ContainerDesign& design, int place)
    : design_(design),
      place_(place),
      sprite_(addSprite(worktop, design.empty, design.places[place].at)),
      stage_(design.empty) {
  sprite_.setScale(design.places[place].scale);
}

void Container::advanceTo(const PictureName& stage, const Feedback& feedback) {
  stage_ = stage;
  sprite_.setPicture(stage);
  respond(sprite_, feedback, place_);
}

void Container::emptyAfter(const Dish& dish) {
  // The stage turns empty at once even while the picture shows what the dish left, and it is the
  // stage that at() and holdsDish() go by.
  stage_ = design_.empty;
  sprite_.setPicture(dish.leaves.empty() ? design_.empty : dish.leaves);
  if (design_.hopWhenServed > 0) {
    sprite_.run(sequence({delay(0.1), jumpBy(0.1, {}, design_.hopWhenServed)}));
  }
}

Containers::Containers(Node& worktop, const KitchenDesign& kitchen, Offer offer, Emptied emptied)
    : dishes_(kitchen.dishes), offer_(std::move(offer)), emptied_(std::move(emptied)) {
  for (const ContainerDesign& kind : kitchen.containers) {
    // Kinds A and B with two places each are stored A1, A0, B1, B0, so the reversed walks in at()
    // and tap() meet B0, B1, A0, A1.
    for (int place = std::ssize(kind.places) - 1; place >= 0; --place) {
      backToFront_.emplace_back(worktop, kind, place);
    }
  }
}

void Containers::putBack(const ContainerDesign& kind, int place) {
  for (Container& container : backToFront_) {
    if (&container.design() != &kind || container.place() != place) continue;
    container.sprite().setScale(1);
    container.sprite().setPosition(kind.places[place].at);
    container.sprite().show();
  }
}

void Containers::showOwned() {
  for (Container& container : backToFront_) {
    const ContainerDesign& kind = container.design();
    container.sprite().setVisible(container.place() < ownedPlaces(kind.countKey, kind.unlockKeys));
  }
}

void Containers::setHeld(bool held) {
  for (Container& container : backToFront_) container.sprite().setPaused(held);
}

std::vector<Container*> Containers::at(const PictureName& stage) {
  std::vector<Container*> found;
  for (Container& container : std::views::reverse(backToFront_)) {
    if (container.sprite().isVisible() && container.stage() == stage) found.push_back(&container);
  }
  return found;
}

Container* Containers::firstAt(const PictureName& stage) {
  const std::vector<Container*> found = at(stage);
  return found.empty() ? nullptr : found.front();
}

TapResult Containers::tap(const ContainerDesign& kind, const Tap& tap) {
  for (Container& container : std::views::reverse(backToFront_)) {
    if (&container.design() != &kind || !tap.hits(container.sprite())) continue;
    if (holdsDish(container)) {
      respond(container.sprite(), tap.answerOr(kind.onServe), container.place());
      // The tap counts as acted even if nobody takes the dish.
      serve(container);
      return kActed;
    }
    // An empty container that does not pulse lets the search go on to others under the same point.
    if (kind.pulsesWhenEmpty && !tap.isGuided) {
      pulse(container.sprite(), kind.onServe, container.place());
      return {.acted = false, .endsTouch = true};
    }
  }
  return kPassedOn;
}

bool Containers::holdsDish(const Container& container) const {
  return std::ranges::count(dishes_, container.stage(), &Dish::picture) > 0;
}

void Containers::serve(Container& container) {
  for (const Dish& dish : dishes_) {
    if (dish.picture != container.stage()) continue;
    // Dishes that share a picture are offered in turn until one is taken; icons passed over pulse
    // even for a refused offer.
    const Reception reception = offer_(dish, container.sprite().position());
    for (int icon = 0; icon < reception.iconsPassedOver; ++icon) {
      pulseAlongside(container.sprite(), container.design().onPassedOver, container.place());
    }
    if (!reception.isTaken) continue;
    container.emptyAfter(dish);
    // Told last, so that the callback finds the container already empty.
    emptied_(container.design());
    return;
  }
}

}  // namespace game::kitchens
