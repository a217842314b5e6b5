// What stands on a kitchen's counter, as plain data: containers, raw food and the stations that
// cook it, toppings, automatic stations and the dishes they all make.
//
// A thing is known by its picture, and so is each stage of a container. The stages form a graph:
// every raw food, topping and automatic station is an edge that turns the first container at the
// stage `onto` into the stage `makes`. A stage can be served when a dish names it.
//
// Positions are on the play layer, or from the bottom left corner of the thing they sit on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "kitchens/design/feedback.h"

namespace game::kitchens {

using engine::Vec2;
using PictureName = std::string;
using StoreKey = std::string;

// The pictures that a pattern gives for 1 to `count`.
struct Frames {
  const char* pattern;
  int count;
  float secondsEach;
};

struct Prop {
  PictureName picture;
  Vec2 at;
  int order = 0;
  std::optional<Frames> loop;
};

struct Place {
  Vec2 at;
  float scale = 1;
};

// Plates, bowls or glasses of one kind.
struct ContainerDesign {
  PictureName empty;
  StoreKey countKey;
  std::vector<StoreKey> unlockKeys;
  std::vector<Place> places;
  Feedback onServe;
  Feedback onPassedOver;  // its dish has been held against an order for something else
  bool pulsesWhenEmpty = false;
  float hopWhenServed = 0;  // the height of the emptied container's hop
};

struct ToppingDesign {
  Prop source;
  std::vector<StoreKey> unlockKeys;
  PictureName onto;
  PictureName makes;
  Feedback onTap = buttonClickAction();
  Feedback onContainer;
  bool endsTouch = true;
};

// Raw portions laid out one by one. They are what goes on the station; a tap on the source lays
// them out afresh.
struct PortionsDesign {
  PictureName used;
  PictureName fresh;
  std::vector<Vec2> places;
};

enum class CookingMotion {
  Still,
  DropsIn,     // hops into the slot and bobs there
  PlaysTwice,  // runs through its frames twice, early on
  Loops,       // repeats its frames until it is ready
};

struct RawFoodDesign {
  Prop source;
  std::optional<PortionsDesign> portions;
  PictureName cooking;
  PictureName ready;
  PictureName burnt;
  CookingMotion motion = CookingMotion::Still;
  std::optional<Frames> frames;
  PictureName onto;
  PictureName makes;
  Feedback onTap = sizzleAndBounce();
  bool pulsesWhenFull = false;
};

// Where a slot shows its food.
enum class FoodSeat {
  InPicture,   // the slot's own picture changes
  Inside,      // a picture inside the slot
  OnTop,       // a picture over the slot, which takes the taps in its place
  BehindDoor,  // the slot is a door, which opens when the food is ready
};

enum class TimerMount { Slot, Food, Counter };

struct SlotDesign {
  Vec2 at;
  float scale = 1;
  PictureName picture;  // where it differs from the station's
  Vec2 timerAt;
  float timerScale = 0.7f;
  std::optional<Prop> fire;
};

struct SteamDesign {
  std::string effect;
  std::optional<Vec2> at;  // else the middle of the slot
  Vec2 scale{1, 1};
  int opacity = engine::kOpaque;
  bool onlyWhileInUse = false;
};

// A station whose slots the player fills and empties, and where food can burn.
struct ManualStationDesign {
  PictureName picture;
  StoreKey countKey;
  StoreKey cookTimeKey;
  std::vector<StoreKey> unlockKeys;
  std::vector<SlotDesign> slots;
  std::vector<RawFoodDesign> foods;
  FoodSeat seat = FoodSeat::Inside;
  std::optional<Vec2> foodAt;  // else the middle of the slot
  TimerMount timerMount = TimerMount::Slot;
  std::optional<SteamDesign> steam;
  PictureName lock;  // with one, slots not yet bought stand locked instead of being absent
  Feedback onTake = buttonClickAction();
  Feedback onContainer;
};

enum class Batching {
  OneAtATime,       // one cycle runs at most, and fills every empty container
  Overlapping,      // every empty container starts a cycle; the first to end fills them all
  OnePerContainer,  // every empty container starts a cycle, and each cycle fills one
};

// What a serve from its containers does to an automatic station.
enum class Restart { WithAllMachinesSoon, AloneAtOnce };

// A station that cooks and fills its containers by itself.
struct MachineDesign {
  Prop body;
  std::vector<Prop> partsBehind;
  std::optional<Prop> timerHolder;  // else the timer sits on the body
  Vec2 timerAt;
  std::vector<StoreKey> unlockKeys;
  StoreKey cookTimeKey;
  bool quickOnFirstVisit = false;
  PictureName onto;
  PictureName makes;
  PictureName alsoStartsFor;  // a stage that sets off a cycle, though it cannot be filled
  Batching batching = Batching::OneAtATime;
  Restart restart = Restart::WithAllMachinesSoon;
  bool wakesMachinesAfterFilling = true;

  // While it works:
  std::optional<Frames> frames;
  std::optional<Prop> contents;
  bool contentsInsideBody = true;
  std::optional<Prop> fan;

  Feedback onStart;
  Feedback onFinish;
  Feedback onContainer = {{KachoriReadySound}, {plop()}};
};

// Two dishes of one stage are offered to the customers in the order of the table.
struct Dish {
  int code;
  PictureName picture;
  std::vector<StoreKey> paidFor;
  StoreKey plusRiseOf;  // a part that pays only what it has been upgraded by
  bool fliesAsOrderIcon = false;
  PictureName leaves;     // the look of the emptied container, where it differs from the usual one
  float iconLingers = 0;  // after the landing, before its order icon goes
};

}  // namespace game::kitchens
