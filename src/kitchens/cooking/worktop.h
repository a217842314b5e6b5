// Everything on the cook's side of the counter. It builds the kitchen's equipment from the tables,
// shows what the player owns, and hands each tap to the first thing that has a use for it.
#pragma once

#include <deque>
#include <map>

#include "kitchens/cooking/machine.h"
#include "kitchens/cooking/manual_station.h"
#include "kitchens/cooking/topping.h"

namespace game::kitchens {

class Worktop : public Node {
 public:
  struct Events {
    Containers::Offer dishOffered;
    std::function<void(Vec2 where)> BurnItemCall;
    std::function<void(Vec2 where)> isDustbinUseCall;
  };

  Worktop(const KitchenDesign& design, Events events);

  // Shows the places and ingredients that the saved counts and unlocks allow.
  void UnLockItem();
  // A raw food, topping or machine, by its picture.
  Sprite& item(const PictureName& name) const { return *items_.at(name); }
  // False with a save that no play leads to: no pan, no plate, or the thing to tap still locked.
  bool isEquippedFor(const PictureName& target) const;
  // Lays out fresh portions of the raw food that comes in them.
  void RotiShowMethod();
  // Wakes every automatic station.
  void SoupReady();
  void wakeMachinesAfter(double seconds);
  // Holds all cooking. Fires, steam and what bubbles in a pot move on.
  void setHeld(bool held);

  void tap(Vec2 point);
  // Offers the tap to one thing alone.
  TapResult tapOnly(const PictureName& target, const Tap& tap) { return targets_.at(target)(tap); }

  // At hand for a kitchen that wants them; in play food burns silently and no container strays.
  static void TeaFillSound();
  void KachoriBurnSound() const;
  // Puts a container of that dish back in its place, and soon wakes the machine that fills it.
  void ItemReset(int code, int containerNumber);

 private:
  using Target = std::function<TapResult(const Tap&)>;

  void addMachine(const MachineDesign& design);
  void addStation(const ManualStationDesign& design);
  void refill(const ContainerDesign& emptied);
  bool throwsAway(const Tap& tap);

  const KitchenDesign& design_;
  Events events_;
  Node& machineLayer_;
  Containers containers_;
  std::deque<Machine> machines_;
  std::deque<Topping> toppings_;
  std::deque<ManualStation> stations_;
  std::map<PictureName, Target> targets_;
  std::map<PictureName, Sprite*> items_;
  int lastBurntTapSecond_ = 0;
};

}  // namespace game::kitchens
