// The sixth kitchen, for a restaurant beyond level 120: duck pans, sandwich grillers, a chips
// fryer and a croissant oven. No screen opens it yet, and its keys have no first-launch values.
#include "kitchens/design/kitchen_design.h"

namespace game::kitchens {
namespace {

constexpr auto kRawDuck = "PA6_Duck_Raw.png";
constexpr auto kPan = "PA6_Duck_Pan.png";
constexpr auto kBeans = "PA6_Bean_Raw.png";
constexpr auto kBread = "PA6_Bread_Raw.png";
constexpr auto kSausage = "PA6_Sausage_Raw.png";
constexpr auto kRawSandwich = "PA6_Sandwich_Raw.png";
constexpr auto kGriller = "PA6_Sandwich_Griller_1.png";
constexpr auto kKetchup = "PA6_Ketchup_Raw.png";
constexpr auto kFries = "PA6_Fries_Raw.png";
constexpr auto kOven = "PA6_Croissant_Tray.png";

constexpr auto kCassouletPlate = "PA6_Cassoulet_Plate_1.png";
constexpr auto kBeansLaid = "PA6_Cassoulet_Plate_2.png";
constexpr auto kCassoulet = "PA6_Cassoulet_Plate_3.png";
constexpr auto kWithBread = "PA6_Cassoulet_Plate_4.png";
constexpr auto kWithSausage = "PA6_Cassoulet_Plate_5.png";
constexpr auto kSandwichPlate = "PA6_Sandwich_Plate_1.png";
constexpr auto kSandwich = "PA6_Sandwich_Plate_2.png";
constexpr auto kWithKetchup = "PA6_Sandwich_Plate_3.png";
constexpr auto kWithFries = "PA6_Sandwich_Plate_5.png";
constexpr auto kChipsPlate = "PA6_PotatoChips_Plate_1.png";
constexpr auto kChips = "PA6_PotatoChips_Plate_2.png";
constexpr auto kCroissantPlate = "PA6_croissant_Plate_1.png";
constexpr auto kCroissant = "PA6_croissant_Plate_2.png";

constexpr auto kOvenKey = "PA15_Baklava_UnLock";

std::vector<ContainerDesign> containers() {
  return {
      {.empty = kChipsPlate,
       .countKey = "PA15_Manakish_Plate",
       .places = {{{84, 163}}, {{111, 244}}, {{229, 246}}},
       .onServe = buttonClickAction()},
      {.empty = kCassouletPlate,
       .countKey = "PA15_Falafel_Plates",
       .places = {{{664, 253}}, {{664, 335}}, {{650, 418}}}},
      {.empty = kSandwichPlate,
       .countKey = "PA15_Shawarma_Plates",
       .places = {{{351, 415}}, {{443, 415}}, {{536, 415}}}},
      {.empty = kCroissantPlate,
       .countKey = "PA15_Baklava_Plates",
       .unlockKeys = {kOvenKey},
       .places = {{{94, 333}}, {{208, 333}}, {{232, 409}}}},
  };
}

ManualStationDesign duckPans() {
  constexpr Vec2 kTimerAt{113, 28};
  return {
      .picture = kPan,
      .countKey = "PA15_Falafel_Stove",
      .cookTimeKey = "PA15_Falafel_FryTime",
      .slots = {{.at = {952, 260}, .timerAt = kTimerAt},
                {.at = {917, 341}, .timerAt = kTimerAt},
                {.at = {879, 418}, .timerAt = kTimerAt}},
      .foods = {{.source = {kRawDuck, {927, 137}},
                 .cooking = "PA6_Duck_Texture_1.png",
                 .ready = "PA6_Duck_Texture_11.png",
                 .burnt = "PA6_Duck_Texture_12.png",
                 .motion = CookingMotion::Loops,
                 .frames = Frames{"PA6_Duck_Texture_%d.png", 10, 0.2f},
                 .onto = kBeansLaid,
                 .makes = kCassoulet}},
      .foodAt = Vec2{50, 33},
  };
}

SlotDesign griller(Vec2 at) { return {.at = at, .timerAt = {88, 79}, .timerScale = 0.6f}; }

ManualStationDesign sandwichGrillers() {
  return {
      .picture = kGriller,
      .countKey = "PA15_Shawarma_Stove",
      .cookTimeKey = "PA15_Shawarma_FryTime",
      .slots = {griller({483, 250}), griller({434, 323}), griller({541, 322})},
      .foods = {{.source = {kRawSandwich, {422, 136}},
                 .portions = PortionsDesign{.used = "PA6_Sandwich_Raw_1.png",
                                            .fresh = "PA6_Sandwich_Raw_2.png",
                                            .places = {{556, 148}, {657, 148}, {753, 146}}},
                 .cooking = "PA6_Sandwich_Griller_2.png",
                 .ready = "PA6_Sandwich_Griller_3.png",
                 .burnt = "PA6_Sandwich_Griller_4.png",
                 .onto = kSandwichPlate,
                 .makes = kSandwich}},
      .steam = SteamDesign{.effect = "Oven_Smoke_Particle.plist", .onlyWhileInUse = true},
      .onContainer = silentBounce(),
  };
}

std::vector<MachineDesign> machines() {
  return {
      {.body = {kOven, {123, 401}},
       .timerAt = {76, 26},
       .unlockKeys = {kOvenKey},
       .cookTimeKey = "PA15_Baklava_FryTime",
       .onto = kCroissantPlate,
       .makes = kCroissant,
       .restart = Restart::AloneAtOnce,
       .wakesMachinesAfterFilling = false,
       .onStart = {{kSizzleSound}},
       .onFinish = {{KachoriReadySound}},
       .onContainer = buttonClickAction()},
      {.body = {.picture = "PA6_PotatoChips_Raw.png", .at = {241, 142}, .order = 2},
       .timerAt = {129, 33},
       .cookTimeKey = "PA15_Manakish_FryTime",
       .onto = kChipsPlate,
       .makes = kChips},
  };
}

std::vector<ToppingDesign> toppings() {
  const Feedback wobble{{CommonTap},
                        {{{0.1f, 1.2f, 1.2f}, {0.1f, 1, 1}, {0.05f, 1.25f, 1.05f}, {0.25f, 1, 1}}}};
  return {
      {.source = {kSausage, {756, 420}},
       .unlockKeys = {"PA15_sausageRaw_UnLock"},
       .onto = kWithBread,
       .makes = kWithSausage,
       .onTap = wobble},
      {.source = {kBread, {783, 337}},
       .unlockKeys = {"PA12_breadRaw_UnLock"},
       .onto = kCassoulet,
       .makes = kWithBread,
       .onTap = wobble},
      {.source = {kBeans, {806, 265}},
       .onto = kCassouletPlate,
       .makes = kBeansLaid,
       .onTap = silentBounce(),
       .endsTouch = false},
      {.source = {kKetchup, {341, 327}},
       .unlockKeys = {"PA12_ketchupRaw_UnLock"},
       .onto = kSandwich,
       .makes = kWithKetchup},
      {.source = {kFries, {362, 248}},
       .unlockKeys = {"PA12_friesRaw_UnLock"},
       .onto = kWithKetchup,
       .makes = kWithFries},
  };
}

std::vector<Dish> dishes() {
  const StoreKey duck = "PA15_Falafel_Raw_Coin";
  const StoreKey sandwich = "PA15_Shawarma_Raw_Coin";
  const StoreKey ketchup = "PA15_Shawarma_ketchupRaw_Coin";
  const StoreKey fries = "PA15_Shawarma_Carrat_Coin";
  const StoreKey chips = "PA6_PotatoChips_Plate_Coin";
  const StoreKey croissant = "PA15_Baklava_Raw_Coin";
  return {
      {.code = 1, .picture = kCassoulet, .paidFor = {duck}},
      {.code = 2, .picture = kWithBread, .paidFor = {duck, "PA15_Falafel_breadRaw_Coin"}},
      {.code = 4, .picture = kWithSausage, .paidFor = {duck, "PA15_Falafel_sausageRaw_Coin"}},
      {.code = 5, .picture = kSandwich, .paidFor = {sandwich}},
      {.code = 6, .picture = kWithKetchup, .paidFor = {sandwich, ketchup}},
      {.code = 8, .picture = kWithFries, .paidFor = {sandwich, ketchup, fries}},
      {.code = 9, .picture = kChips, .paidFor = {chips}},
      {.code = 10, .picture = kChips, .paidFor = {chips}},
      {.code = 11, .picture = kCroissant, .paidFor = {croissant}},
      {.code = 12, .picture = kCroissant, .paidFor = {croissant}},
  };
}

}  // namespace

KitchenDesign sixthKitchen() {
  return {
      .className = "PlayArea_6",
      .scenery = {.backdrop = {"PA6_Back_BG.png", {512, 414}},
                  .counter = "Demo_PlayArea6.png",
                  .drop = 0,
                  .timersHaveCovers = false},
      .containers = containers(),
      .stations = {duckPans(), sandwichGrillers()},
      .machines = machines(),
      .toppings = toppings(),
      .dishes = dishes(),
      .tapOrder = {kChipsPlate, kBeans, kRawDuck, kPan, kCassouletPlate, kBread, kSausage,
                   kRawSandwich, kSandwichPlate, kGriller, kKetchup, kFries, kOven,
                   kCroissantPlate},
      .hud = {.panel = {512, 683},
              .pauseButton = {985, 667},
              .boosters = {{{{40, 667}, {60, 652}},
                            {{110, 667}, {135, 652}},
                            {{180, 667}, {205, 652}}}},
              .preLevelIconsY = 674},
      .counter = {.slots = {{{95, 485}, {350, 485}, {605, 485}, {855, 485}}},
                  .orderIcons = "PA15_Customer_Item_%d.png",
                  .bubbleAt = {99, 110},
                  .bubbleScale = 0.7f},  // Three dishes must fit between the counter and the HUD.
      .service = {.chimingCodes = {9, 10}, .comboBonuses = {2, 4, 6, 8}, .praise = Praise::Labels},
      .boosters = {.flyingPictures = {"PA_Temp_Candy.png", "PA_Temp_Dish.png",
                                      "KD_PA_Temp_InstantServe.png"}},
      .flow = {.fixedLevel = 121,
               .burnSound = "chicken put in pan.wav",
               .hasCurtain = false,
               .customersOfferDelay = 0},
      .guidance = {.stageKey = "FirstTimeCVPA", .stageAtSetUp = 10000},
  };
}

}  // namespace game::kitchens
