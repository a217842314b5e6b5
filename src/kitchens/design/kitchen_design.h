// Everything that makes one kitchen differ from the others, as plain data. The defaults are what
// most kitchens do; each kitchen's folder fills in the rest.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "kitchens/design/equipment.h"
#include "kitchens/design/guidance.h"

namespace game::kitchens {

inline constexpr int kKitchenCount = 6;
inline constexpr int kCounterSlots = 4;
inline constexpr int kPlayBoosterCount = 3;

struct Scenery {
  Prop backdrop;
  bool zoomsBackdrop = true;
  PictureName counter;
  float zoom = 1.2f;  // of the play layer, about the middle of the screen
  float drop = 20;    // how far the play layer is moved down
  std::vector<Prop> props;
  bool timersHaveCovers = true;
};

struct BoosterPlace {
  Vec2 button;
  Vec2 badge;
  float wideScreenShift = 0;
};

struct HudDesign {
  Vec2 panel{489, 742};
  Vec2 pauseButton{985, 730};
  std::array<BoosterPlace, kPlayBoosterCount> boosters{
      {{{40, 730}, {65, 708}}, {{115, 730}, {140, 708}, -10}, {{190, 730}, {215, 708}, -10}}};
  float preLevelIconsY = 737;
  Vec2 goalFlightStart{202, 361};  // in a level without a rule
  Feedback onPause = click();
  bool showsClockIcon = false;
  float burnRuleIconScale = 1;
};

struct CounterDesign {
  std::array<Vec2, kCounterSlots> slots{{{95, 484}, {350, 484}, {605, 484}, {855, 484}}};
  const char* orderIcons;  // a pattern for the item code
  Vec2 bubbleAt{99, 120};
  float bubbleScale = 1;
  Feedback PopupOpenSound;
  bool limitsArrivals = false;  // after the first four, only walk-outs bring customers
  bool steadyArrivalsKeepPicture = false;
  bool steadyArrivalsOnlyAfterRightExit = false;
};

enum class LeaveDelayStep { EveryDish, EveryOrderServedByHand };

// Seconds from the serve.
struct ServeTiming {
  float flight = 0.2f;
  float landing = 0.5f;  // the chime plays and the order icon goes
  float tick = 0.55f;
};

enum class Praise { Pictures, Labels };

struct ServiceDesign {
  ServeTiming timing;
  float firstOfThreeHeight = 160;  // where the first of three dishes lands
  std::vector<int> chimingCodes;
  std::vector<float> leaveDelays{1.2f, 1.0f};
  LeaveDelayStep leaveDelayStep = LeaveDelayStep::EveryDish;
  std::vector<int> comboBonuses{10, 15, 20};  // from the third dish on; the last one repeats
  Praise praise = Praise::Pictures;
  bool countsDishesTask = true;
};

struct BoostersDesign {
  std::array<PictureName, kPlayBoosterCount> flyingPictures{
      "PA_Temp_CandyIcon.png", "KD_PA_MagicDishIcon.png", "KD_PA_InstantServeIcon.png"};
  // Over the HUD with 1 or more; with none, 0, in the play layer's own order.
  std::array<int, kPlayBoosterCount> flyingGlobalOrders{0, 0, 0};
  bool refreshesCounts = true;
  bool answerBeforePlay = false;  // their buttons, under the start panel
  std::vector<PlayBooster> wakeMachines;
  std::vector<PlayBooster> endIntroductions;
};

struct FlowDesign {
  std::optional<int> fixedLevel;
  bool hasRules = true;
  float clockDelay = 0;
  engine::IfPending timerAskedAgain = engine::IfPending::Restart;  // arrivals and machine starts
  std::string dustbinSound = "MoveDustbin.wav";
  std::string burnSound;  // for KachoriBurnSound
  bool hasCurtain = true;
  bool paysCoinsEarnedUnderCurtain = false;
  float customersOfferDelay = 3;
};

struct KitchenDesign {
  std::string className;
  Scenery scenery;
  std::vector<ContainerDesign> containers;
  std::vector<ManualStationDesign> stations;
  std::vector<MachineDesign> machines;  // in the order in which they are woken
  std::vector<ToppingDesign> toppings;
  std::vector<Dish> dishes;
  // Which thing gets a tap where boxes overlap. Burnt food always comes first.
  std::vector<PictureName> tapOrder;
  std::vector<Unlock> unlocks;
  HudDesign hud;
  CounterDesign counter;
  ServiceDesign service;
  BoostersDesign boosters;
  FlowDesign flow;
  Guidance guidance;

  const Dish* dishWithCode(int code) const;
  PictureName orderIcon(int code) const;
};

// Kitchens are numbered from 1, as their restaurants are.
const KitchenDesign& kitchenDesign(int number);

KitchenDesign noodlesKitchen();
KitchenDesign dovOrirodKitchen();
KitchenDesign punjabiTadkaKitchen();
KitchenDesign zorivOzivivKitchen();
KitchenDesign radazeRovaKitchen();
KitchenDesign sixthKitchen();

}  // namespace game::kitchens
