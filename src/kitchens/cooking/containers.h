// All plates, bowls and glasses of a kitchen. Each stands at a stage of the kitchen's stage graph;
// stations and toppings move it on, and serving brings it back to empty.
#pragma once

#include "kitchens/cooking/tap.h"
#include "kitchens/design/kitchen_design.h"

namespace game::kitchens {

class Container {
 public:
  Container(Node& worktop, const ContainerDesign& design, int place);

  const ContainerDesign& design() const { return design_; }
  const PictureName& stage() const { return stage_; }
  int place() const { return place_; }
  Sprite& sprite() const { return sprite_; }

  void advanceTo(const PictureName& stage, const Feedback& feedback);
  void emptyAfter(const Dish& dish);

 private:
  const ContainerDesign& design_;
  int place_;
  Sprite& sprite_;
  PictureName stage_;
};

class Containers {
 public:
  struct Reception {
    bool isTaken;
    // The order icons that the serving rule looked at in vain, whether taken afterwards or not.
    int iconsPassedOver;
  };
  // A dish that is taken flies from that point.
  using Offer = std::function<Reception(const Dish&, Vec2 from)>;
  using Emptied = std::function<void(const ContainerDesign&)>;

  Containers(Node& worktop, const KitchenDesign& kitchen, Offer offer, Emptied emptied);

  void showOwned();
  void setHeld(bool held);
  void putBack(const ContainerDesign& kind, int place);
  // The containers in use at that stage, lowest number first.
  std::vector<Container*> at(const PictureName& stage);
  Container* firstAt(const PictureName& stage);
  TapResult tap(const ContainerDesign& kind, const Tap& tap);

 private:
  bool holdsDish(const Container& container) const;
  void serve(Container& container);

  const std::vector<Dish>& dishes_;
  Offer offer_;
  Emptied emptied_;
  std::vector<Container> backToFront_;
};

}  // namespace game::kitchens
