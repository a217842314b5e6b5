// "Punjabi Tadka", levels 31 to 60: one tandoor for naan and seekh kebab, a lassi pot and a samosa
// fryer. The first timed levels are played here.
#include "kitchens/design/kitchen_design.h"

namespace game::kitchens {
namespace {

// Pictures link the tables below: what one entry makes is what another goes onto, and a dish is
// listed by its finished picture.
constexpr auto kRawNaan = "PA3_Naan_Raw.png";
constexpr auto kRawKebab = "PA3_Kabab_Raw.png";
constexpr auto kTandoor = "PA3_Naan_Stove_1.png";
constexpr auto kButterChicken = "PA3_Buttor_Chicken.png";
constexpr auto kSarson = "PA3_sarson.png";
constexpr auto kPulav = "PA3_Rice_Raw.png";
constexpr auto kSalad = "PA3_Salad_Raw.png";
constexpr auto kMango = "PA3_Lassi_Mango.png";
constexpr auto kFryer = "PA3_Samosa_Raw.png";

constexpr auto kPlate = "PA3_Naan_Plate_1.png";
constexpr auto kNaan = "PA3_Naan_Plate_2.png";
constexpr auto kWithButterChicken = "PA3_Naan_Plate_3.png";
constexpr auto kWithSarson = "PA3_Naan_Plate_4.png";
// Not a container to fill: kebabs are laid on kPlate as naans are, and this picture is used just
// as what a kebab dish leaves.
constexpr auto kKebabPlate = "PA3_Kabab_Plate_1.png";
constexpr auto kKebab = "PA3_Kabab_Plate_2.png";
constexpr auto kWithPulav = "PA3_Kabab_Plate_3.png";
constexpr auto kWithSalad = "PA3_Kabab_Plate_4.png";
constexpr auto kGlass = "PA3_Lassi_Glass_1.png";
constexpr auto kLassi = "PA3_Lassi_Glass_2.png";
constexpr auto kWithMango = "PA3_Lassi_Glass_3.png";
constexpr auto kSamosaPlate = "PA3_Samosa_Plate_1.png";
constexpr auto kSamosa = "PA3_Samosa_Plate_2.png";

constexpr auto kPulavKey = "PA3_Rice_UnLock";
constexpr auto kButterChickenKey = "PA3_ButterChicken_UnLock";
constexpr auto kSaladKey = "PA3_TomatoSalad_UnLock";
constexpr auto kSarsonKey = "PA3_SarsonSak_UnLock";
constexpr auto kSamosaKey = "PA3_Samosa_UnLock";
constexpr auto kMangoKey = "PA3_Mango_UnLock";

std::vector<ContainerDesign> containers() {
  std::vector<Pulse> samosaPresses = recedingBounces();
  // Changes the first beat of the second pulse in a local copy, so other users of recedingBounces
  // keep theirs. The list must hold at least two pulses, and the second must not be empty.
  samosaPresses[1].front().high = 1.2f;
  // The samosa plates wait for the same key as the fryer, so both open together at level 50. One
  // set of four plates takes naan and kebab alike, so the two compete for space.
  return {
      {.empty = kSamosaPlate,
       .countKey = "PA3_Samosa_Plate",
       .unlockKeys = {kSamosaKey},
       .places = {{{86, 304}}, {{127, 374}, 0.9f}, {{162, 437}, 0.83f}},
       .onServe = {{FoodGiveTap}, samosaPresses}},
      {.empty = kGlass,
       .countKey = "PA3_Lassi_Glass",
       .places = {{{268, 367}}, {{308, 437}}, {{239, 434}}},
       .onServe = buttonClickAction()},
      {.empty = kPlate,
       .countKey = "PA3_Combinea_Plates",
       .places = {{{392, 290}}, {{576, 286}}, {{411, 407}}, {{571, 408}}},
       .onServe = silentBounce(),
       .pulsesWhenEmpty = true},
  };
}

ManualStationDesign tandoor() {
  // Both foods share the four slots, the plates and one cooking time key, so changing any of these
  // changes both. The first slot names no picture of its own; the other three do. For naan, the
  // ready picture is number 7, the last of its seven frames, so the animation ends on the ready
  // look, while burnt is number 8, outside the run.
  return {
      .picture = kTandoor,
      .countKey = "PA3_Combine_Stove",
      .cookTimeKey = "PA3_Combine_FryTime",
      .slots = {{.at = {812, 293}, .timerAt = {54, 1}},
                {.at = {939, 298}, .picture = "PA3_Naan_Stove_2.png", .timerAt = {128, 94}},
                {.at = {772, 400}, .picture = "PA3_Naan_Stove_3.png", .timerAt = {11, 90}},
                {.at = {898, 403}, .picture = "PA3_Naan_Stove_4.png", .timerAt = {135, 84}}},
      .foods = {{.source = {kRawNaan, {805, 146}},
                 .cooking = "PA3_Naan_Texture_1.png",
                 .ready = "PA3_Naan_Texture_7.png",
                 .burnt = "PA3_Naan_Texture_8.png",
                 .motion = CookingMotion::PlaysTwice,
                 .frames = Frames{"PA3_Naan_Texture_%d.png", 7, 0.03f},
                 .onto = kPlate,
                 .makes = kNaan},
                {.source = {kRawKebab, {942, 149}},
                 .cooking = "PA3_Kabab_Texture_1.png",
                 .ready = "PA3_Kabab_Texture_2.png",
                 .burnt = "PA3_Kabab_Texture_3.png",
                 .onto = kPlate,
                 .makes = kKebab}},
      .foodAt = Vec2{74, 73},
      .steam = SteamDesign{"lvl43_BBQredsmoke.plist", Vec2{58, 56}, {0.6f, 0.7f}},
  };
}

std::vector<MachineDesign> machines() {
  // Neither machine is in tapOrder; the player taps the plates and glasses they fill. The lassi
  // pot also names the mango glass in alsoStartsFor, because adding mango changes the glass from
  // kLassi to another picture.
  return {
      {.body = {kFryer, {109, 173}},
       .timerAt = {64, -7},
       .unlockKeys = {kSamosaKey},
       .cookTimeKey = "PA3_Samosa_FryTime",
       .onto = kSamosaPlate,
       .makes = kSamosa,
       .restart = Restart::AloneAtOnce,
       .wakesMachinesAfterFilling = false,
       .contents = Prop{"PA3_Samosa_Texture_1.png", {66, 62}},
       .onStart = {{kSizzleSound}},
       .onFinish = {{KachoriReadySound}},
       .onContainer = {{CommonTap}, recedingBounces()}},
      {.body = {"PA3_Lassi_Raw_1.png", {243, 174}},
       .timerAt = {57, 23},
       .cookTimeKey = "PA3_Lassi_FryTime",
       .quickOnFirstVisit = true,
       .onto = kGlass,
       .makes = kLassi,
       .alsoStartsFor = kWithMango,
       .frames = Frames{"PA3_Lassi_Raw_%d.png", 5, 0.2f}},
  };
}

std::vector<ToppingDesign> toppings() {
  // Three chains: lassi takes mango; naan takes butter chicken, then sarson; kebab takes pulav,
  // then salad. Salad has no recipe on a bare kebab and sarson none on a bare naan, so pulav
  // (level 33) must come before salad (38) and butter chicken (34) before sarson (40).
  return {
      {.source = {kMango, {213, 275}},
       .unlockKeys = {kMangoKey},
       .onto = kLassi,
       .makes = kWithMango,
       .onTap = silentBounce(),
       .onContainer = silentBounce()},
      {.source = {kButterChicken, {386, 152}},
       .unlockKeys = {kButterChickenKey},
       .onto = kNaan,
       .makes = kWithButterChicken},
      {.source = {kSarson, {527, 146}},
       .unlockKeys = {kSarsonKey},
       .onto = kWithButterChicken,
       .makes = kWithSarson},
      {.source = {kPulav, {667, 151}},
       .unlockKeys = {kPulavKey},
       .onto = kKebab,
       .makes = kWithPulav},
      {.source = {kSalad, {710, 318}},
       .unlockKeys = {kSaladKey},
       .onto = kWithPulav,
       .makes = kWithSalad},
  };
}

std::vector<Dish> dishes() {
  const StoreKey naan = "PA3_Naan_Raw_Coin";
  const StoreKey butterChicken = "PA3_ButterChicken_Coin";
  const StoreKey kebab = "PA3_Kabab_Raw_Coin";
  const StoreKey pulav = "PA3_Rice_Raw_Coin";
  const StoreKey salad = "PA3_Tomato_Salad_Coin";
  const StoreKey lassi = "PA3_Lassi_Glass_Coin";
  const StoreKey samosa = "PA3_Samosa_Raw_Coin";
  // Codes are labels, not positions: 3 and 7 are skipped, so they cannot serve as indexes. Codes
  // 11 and 12 are the same samosa at the same price. Prices add up along a chain, as in code 8,
  // paid for kebab, pulav and salad. The kebab dishes name a plate to leave behind; the others
  // name none.
  return {
      {.code = 1, .picture = kNaan, .paidFor = {naan}},
      {.code = 2, .picture = kWithButterChicken, .paidFor = {naan, butterChicken}},
      {.code = 4, .picture = kWithSarson, .paidFor = {naan, butterChicken, "PA3_SarsonSak_Coin"}},
      {.code = 5, .picture = kKebab, .paidFor = {kebab}, .leaves = kKebabPlate},
      {.code = 6, .picture = kWithPulav, .paidFor = {kebab, pulav}, .leaves = kKebabPlate},
      {.code = 8, .picture = kWithSalad, .paidFor = {kebab, pulav, salad}, .leaves = kKebabPlate},
      {.code = 9, .picture = kLassi, .paidFor = {lassi}},
      {.code = 10, .picture = kWithMango, .paidFor = {lassi, "PA3_Mango_Coin"}},
      {.code = 11, .picture = kSamosa, .paidFor = {samosa}},
      {.code = 12, .picture = kSamosa, .paidFor = {samosa}},
  };
}

Lesson firstVisit() {
  // Used after the naan and again after the kebab, so the hint points at the same tandoor slot for
  // both foods.
  const LessonStep take{.tap = kTandoor,
                        .hint = {{993, 441}, {864, 262}},
                        .opening = {.inputLock = 1, .handDelay = 1}};
  // The empty feedback replaces the step's default. One step serves naan and kebab alike because
  // both lie on kPlate.
  const LessonStep serve{.tap = kPlate, .hint = {{597, 434}, {460, 255}}, .onTap = Feedback{}};
  // Seven steps: raw naan, take, serve, raw kebab, take, serve, and a glass of lassi. The lassi
  // has no cooking step; its pot is quick on the first visit. The kebab step announces its own
  // order, as the welcome speaks of the naan alone.
  return {
      .stage = kFirstVisit,
      .stageWhenDone = 100,
      .welcome = Welcome{.text = "Welcome Chef! Customer wants a Naan Let's get cooking!",
                         .textSize = 20,
                         .textAfterTap = "Customer Wants a Naan!"},
      .steps = {{.tap = kRawNaan,
                 .hint = {{982, 294}, {847, 137}},
                 .onTap = Feedback{{kSizzleSound}}},
                take,
                serve,
                {.tap = kRawKebab,
                 .hint = {{1094, 289}, {981, 116}},
                 .opening = {.inputLock = 1,
                             .shadeDelay = 1,
                             .handDelay = 1,
                             .says = "Customer wants a Seekh Kebab. Let's get cooking!"}},
                take,
                serve,
                {.tap = kGlass, .hint = {{446, 513}, {320, 338}}}},
  };
}

}  // namespace

KitchenDesign punjabiTadkaKitchen() {
  // The samosa unlock names a machine, kFryer, as its item, and its key opens the plates too. None
  // of the unlocks names a tutorial stage and there is one lesson, so new items arrive without a
  // lesson of their own. Chiming codes 9 and 10 are the two lassi dishes.
  return {
      .className = "PlayArea_3",
      .scenery = {.backdrop = {"PA3_Back_BG.png", {512, 384}},
                  .counter = "PA3_Table_BG.png",
                  .drop = 50},
      .containers = containers(),
      .stations = {tandoor()},
      .machines = machines(),
      .toppings = toppings(),
      .dishes = dishes(),
      .tapOrder = {kSamosaPlate, kGlass, kMango, kRawNaan, kRawKebab, kTandoor, kPlate,
                   kButterChicken, kSarson, kSalad, kPulav},
      .unlocks = {{.level = 33, .key = kPulavKey, .item = kPulav},
                  {.level = 34, .key = kButterChickenKey, .item = kButterChicken},
                  {.level = 38, .key = kSaladKey, .item = kSalad},
                  {.level = 40, .key = kSarsonKey, .item = kSarson},
                  {.level = 50, .key = kSamosaKey, .item = kFryer},
                  {.level = 54, .key = kMangoKey, .item = kMango}},
      .hud = {.showsClockIcon = true},
      .counter = {.slots = {{{87, 484}, {342, 484}, {597, 484}, {847, 484}}},
                  .orderIcons = "PA3_Customer_Item_%d.png"},
      .service = {.chimingCodes = {9, 10}},
      .boosters = {.wakeMachines = {PlayBooster::Candy, PlayBooster::MagicDish}},
      .flow = {.burnSound = "thepla put in pan.wav"},
      .guidance = {.stageKey = "FirstTimePA3PA",
                   .boardZoom = 1.2f,
                   .continueLine = {.y = 170, .outlined = true},
                   .lessons = {firstVisit()},
                   .stagings = {firstVisitStaging(/*patienceRuns=*/false)}},
  };
}

}  // namespace game::kitchens
