// "Noodles & Pastas", levels 1 to 10: noodle pans with four toppings, and a pasta pot.
#include "kitchens/design/kitchen_design.h"

namespace game::kitchens {
namespace {

constexpr auto kRawNoodles = "PA1_Noodles_Raw.png";
constexpr auto kPan = "PA1_Noodles_Pan_1.png";
constexpr auto kEgg = "PA1_Egg_Toppings.png";
constexpr auto kTomato = "PA1_Tomato_Toppings.png";
constexpr auto kMeatball = "PA1_Meat_Ball_Toppings.png";
constexpr auto kBroccoli = "PA1_Broccoli_Toppings.png";

// These pictures also link the tables: a container's empty picture, the onto and makes of stations
// and toppings, and a dish's picture must use the same constant for food to pass from one table to
// the next.
constexpr auto kNoodleBowl = "PA1_Noodles_Bowl_1.png";
constexpr auto kNoodles = "PA1_Noodles_Bowl_2.png";
constexpr auto kWithEgg = "PA1_Noodles_Bowl_3.png";
constexpr auto kWithTomato = "PA1_Noodles_Bowl_4.png";
constexpr auto kWithMeatball = "PA1_Noodles_Bowl_5.png";
constexpr auto kWithBroccoli = "PA1_Noodles_Bowl_6.png";
constexpr auto kPastaBowl = "PA1_Pasta_Bowl_1.png";
constexpr auto kPasta = "PA1_Pasta_Bowl_2.png";

constexpr auto kEggKey = "PA1_Egg_UnLock";
constexpr auto kTomatoKey = "PA1_Tomato_UnLock";
constexpr auto kMeatballKey = "PA1_MeatBall_UnLock";
constexpr auto kBroccoliKey = "PA1_Broccoli_UnLock";

// Stage numbers are separate from levels: broccoli is unlocked at level 8 but carries stage 10.
// Unlocks, lessons and stagings all refer to these constants.
constexpr int kEggStage = 3;
constexpr int kTomatoStage = 5;
constexpr int kMeatballStage = 7;
constexpr int kBroccoliStage = 10;
// Matches none of the four topping stages above, so finishing one lesson does not point to another
// of them.
constexpr int kNothingPending = 1000;

constexpr float kBackRow = 0.9f;
constexpr float kLessonInputLock = 0.2f;

Feedback twoRowBounce() {
  // Scaled to the back row: 1.2 and 1.05 times 0.9 give 1.08 and 0.945, in proportion to bowls and
  // pans drawn at 0.9.
  const Pulse back = bounce(kBackRow, 1.2f * kBackRow, 1.05f * kBackRow);
  return {{CommonTap}, {bounce(), bounce(), back}};
}

// Wider for a moment: once for every icon of an order that the dish was held against in vain.
Pulse nudge(float rest) { return {{0.05f, 1.2f * rest, rest}, {0.05f, rest, rest}}; }

std::vector<ContainerDesign> containers() {
  // Noodle bowls stand two in front at full size and two behind at 0.9; the three pasta bowls all
  // keep full size, so their serving bounce needs no back-row figures.
  return {
      {.empty = kNoodleBowl,
       .countKey = "PA1_Noodles_Bowl",
       .places = {{{455, 296}}, {{603, 296}}, {{463, 405}, kBackRow}, {{593, 405}, kBackRow}},
       .onServe = twoRowBounce(),
       .onPassedOver = {.pulses = {nudge(1), nudge(1), nudge(kBackRow)}}},
      {.empty = kPastaBowl,
       .countKey = "PA1_Pasta_Bowl",
       .places = {{{739, 288}}, {{719, 398}}, {{838, 394}}},
       .onServe = {{FoodGiveTap}, {bounce()}},
       .pulsesWhenEmpty = true},
  };
}

SlotDesign pan(Vec2 at, Vec2 fireAt, float scale = 1) {
  // The fire has coordinates of its own, not an offset, so moving a pan means moving both points.
  // The scale goes to the pan alone.
  const Prop fire{
      .picture = "PA1_Fire_1.png", .at = fireAt, .loop = Frames{"PA1_Fire_%d.png", 2, 0.1f}};
  return {.at = at, .scale = scale, .timerAt = {37, 78}, .fire = fire};
}

ManualStationDesign noodlePans() {
  // Tapping the raw noodles starts a pan; tapping the pan when it is ready turns an empty noodle
  // bowl into kNoodles, the base for the toppings. Noodles left too long take the burnt picture.
  return {
      .picture = kPan,
      .countKey = "PA1_Noodles_Stove",
      .cookTimeKey = "NoodlesFryTime",
      .slots = {pan({105, 286}, {125, 272}), pan({278, 290}, {301, 273}),
                pan({162, 406}, {180, 391}, kBackRow), pan({310, 405}, {324, 389}, kBackRow)},
      .foods = {{.source = {kRawNoodles, {139, 166}},
                 .cooking = "PA1_Noodles_Pan_2.png",
                 .ready = "PA1_Noodles_Pan_3.png",
                 .burnt = "PA1_Noodles_Pan_4.png",
                 .onto = kNoodleBowl,
                 .makes = kNoodles,
                 .onTap = buttonClickAction()}},
      .seat = FoodSeat::InPicture,
      .steam = SteamDesign{.effect = "VLFRSteamIdle.plist", .opacity = 80, .onlyWhileInUse = true},
      .onTake = twoRowBounce(),
  };
}

MachineDesign pastaPot() {
  // The pot has no entry in tapOrder and no raw food to tap; the player deals with the pasta bowl
  // that it fills.
  return {
      .body = {"PA1_Pasta_Kadhai.png", {923, 294}},
      .partsBehind = {{.picture = "PA1_Pasta_Fire_1.png",
                       .at = {927, 266},
                       .loop = Frames{"PA1_Pasta_Fire_%d.png", 2, 0.1f}}},
      .timerHolder = Prop{.picture = "PA1_Pasta_Raw.png", .at = {886, 161}, .order = 2},
      .timerAt = {72, 135},
      .cookTimeKey = "PastaFryTime",
      .quickOnFirstVisit = true,
      .onto = kPastaBowl,
      .makes = kPasta,
      .contents = Prop{.picture = "PA1_Pasta_Texture_1.png",
                       .at = {92, 59},
                       .loop = Frames{"PA1_Pasta_Texture_%d.png", 3, 0.1f}},
  };
}

ToppingDesign topping(Prop source, StoreKey key, PictureName onto, PictureName makes) {
  // onto and makes have the same type, so swapping them at a call still compiles and turns the
  // recipe round.
  return {.source = source, .unlockKeys = {key}, .onto = onto, .makes = makes, .endsTouch = false};
}

std::vector<ToppingDesign> toppings() {
  // Two chains start at plain noodles: egg then tomato, and meatball then broccoli. Tomato has no
  // recipe on plain noodles, nor has broccoli, so each second topping depends on the first being
  // unlocked earlier.
  return {
      topping({kEgg, {305, 148}}, kEggKey, kNoodles, kWithEgg),
      topping({kTomato, {441, 148}}, kTomatoKey, kWithEgg, kWithTomato),
      topping({kMeatball, {576, 148}}, kMeatballKey, kNoodles, kWithMeatball),
      topping({kBroccoli, {711, 148}}, kBroccoliKey, kWithMeatball, kWithBroccoli),
  };
}

std::vector<Dish> dishes() {
  // paidFor names the price of each ingredient, not just of the last one added: code 3 lists
  // noodles, egg and tomato. The codes reappear in chimingCodes.
  return {
      {.code = 1, .picture = kNoodles, .paidFor = {"Noodles_Coin"}},
      {.code = 2, .picture = kWithEgg, .paidFor = {"Noodles_Coin", "Egg_Coin"}},
      {.code = 3, .picture = kWithTomato, .paidFor = {"Noodles_Coin", "Egg_Coin", "Tomato_Coin"}},
      {.code = 4, .picture = kWithMeatball, .paidFor = {"Noodles_Coin", "MeatBall_Coin"}},
      {.code = 5,
       .picture = kWithBroccoli,
       .paidFor = {"Noodles_Coin", "MeatBall_Coin", "Broccoli_Coin"}},
      {.code = 6, .picture = kPasta, .paidFor = {"Pasta_Coin"}, .iconLingers = 0.01f},
  };
}

std::vector<Unlock> unlocks() {
  // Each key must equal the one its topping waits for. The levels follow the chains: egg at 3
  // before tomato at 5, meatball at 7 before broccoli at 8.
  return {
      {.level = 3, .key = kEggKey, .item = kEgg, .repeats = true, .tutorialStage = kEggStage},
      {.level = 5,
       .key = kTomatoKey,
       .item = kTomato,
       .repeats = true,
       .tutorialStage = kTomatoStage},
      {.level = 7,
       .key = kMeatballKey,
       .item = kMeatball,
       .repeats = true,
       .tutorialStage = kMeatballStage},
      {.level = 8, .key = kBroccoliKey, .item = kBroccoli, .tutorialStage = kBroccoliStage},
  };
}

// Every lesson begins by cooking noodles and putting them in a bowl.
Lesson noodleLesson(int stage, const std::vector<LessonStep>& then) {
  Lesson lesson{.stage = stage, .stageWhenDone = kNothingPending};
  lesson.steps = {
      {.tap = kRawNoodles, .hint = {{458, 401}, {229, 137}}},
      {.tap = kPan,
       .hint = {{407, 510}, {174, 255}},
       .opening = {.inputLock = 1, .shadeDelay = 1, .handDelay = 1}},
  };
  // The steps passed in follow the two shared ones: tomato's lesson runs raw noodles, pan, egg,
  // tomato, bowl.
  lesson.steps.insert(lesson.steps.end(), then.begin(), then.end());
  if (stage != kFirstVisit) lesson.closingInputLock = kLessonInputLock;
  return lesson;
}

// The pasta that ends the lesson still sends its customer off as the first visit has it.
Staging firstVisit() {
  Staging staging = firstVisitStaging();
  staging.outlastsLesson = true;
  return staging;
}

// The lesson's customer hurries off in a second.
Staging toppingStaging(std::vector<int> stages, NextArrival next = NextArrival::AfterWalkOut) {
  // Both exits get the same timings and the same next arrival, so the side by which the customer
  // leaves makes no difference to them.
  return {.stages = std::move(stages),
          .counterSlots = {3},
          .exits = {.right = {1, 1, next}, .left = {1, 1, next}},
          .outlastsLesson = true};
}

std::vector<Lesson> lessons() {
  // blink and lockedBlink share their 0.1 delays; the second also locks input for 0.2.
  const StepOpening blink{.shadeDelay = 0.1f, .handDelay = 0.1f};
  const StepOpening lockedBlink{
      .inputLock = kLessonInputLock, .shadeDelay = 0.1f, .handDelay = 0.1f};
  const Hint atBowl{{730, 530}, {502, 265}};
  const LessonStep egg{kEgg, {{584, 378}, {351, 124}}, lockedBlink};
  const LessonStep tomato{kTomato, {{725, 378}, {482, 116}}, blink};
  const LessonStep meatball{kMeatball, {{857, 384}, {621, 117}}, lockedBlink};
  const LessonStep broccoli{kBroccoli, {{996, 376}, {756, 109}}};
  const LessonStep serve{kNoodleBowl, atBowl};

  // The pasta is served without a cooking step, since the pot needs no tap and is quick on the
  // first visit.
  Lesson firstVisit = noodleLesson(
      kFirstVisit, {{kNoodleBowl, {{730, 530}, {491, 269}}, lockedBlink},
                    {kPastaBowl, {{1018, 516}, {787, 251}}, lockedBlink, buttonClickAction()}});
  firstVisit.welcome = {.text = "Welcome Chef! Let's make Noodles.",
                        .textAfterTap = "Customer Wants a Noodles!",
                        .textSizeAfterTap = 31,
                        .secondCustomerDelay = 1,
                        .onTap = {}};
  // Each topping stage has one lesson here and is named in one staging of the guidance table
  // below, so a change of stage touches both.
  return {
      firstVisit,
      noodleLesson(kEggStage, {egg, {kNoodleBowl, atBowl, blink}}),
      noodleLesson(kTomatoStage, {egg, tomato, serve}),
      noodleLesson(kMeatballStage, {meatball, serve}),
      noodleLesson(kBroccoliStage, {meatball, broccoli, serve}),
  };
}

}  // namespace

KitchenDesign noodlesKitchen() {
  // With hasRules false, LevelRules::apply refuses every rule here, whatever flags the level sets,
  // so no rule icon is made. The two topping stagings differ in when the next customer comes:
  // after the walk-out for egg and tomato, at once for meatball and broccoli.
  return {
      .className = "PlayArea_1",
      .scenery = {.backdrop = {"PA1_Back_BG.png", {512, 384}},
                  .counter = "PA1_Table_BG.png",
                  .zoom = 1.25f,
                  .drop = 45},
      .containers = containers(),
      .stations = {noodlePans()},
      .machines = {pastaPot()},
      .toppings = toppings(),
      .dishes = dishes(),
      .tapOrder = {kPastaBowl, kRawNoodles, kPan, kEgg, kTomato, kMeatball, kBroccoli, kNoodleBowl},
      .unlocks = unlocks(),
      .hud = {.goalFlightStart = {142, 381}, .onPause = {}},
      .counter = {.orderIcons = "PA1_Customet_Item_%d.png",
                  .PopupOpenSound = {{"Popup_Open_Sound.wav"}},
                  .limitsArrivals = true,
                  .steadyArrivalsKeepPicture = true},
      .service = {.timing = {.flight = 0.25f, .landing = 0.25f, .tick = 0.3f},
                  .firstOfThreeHeight = 20,
                  .chimingCodes = {1, 2, 3, 4, 5, 6},
                  .leaveDelays = {0.7f},
                  .countsDishesTask = false},
      .boosters = {.flyingGlobalOrders = {1, 1, 1},
                   .refreshesCounts = false,
                   .endIntroductions = {PlayBooster::MagicDish, PlayBooster::InstantServe}},
      .flow = {.hasRules = false,
               .dustbinSound = "MoveDustbin.mp3",
               .burnSound = "Kachori_Burn.mp3"},
      .guidance = {.stageKey = "FirstTimePA1",
                   .shadeScale = 2,
                   .lessons = lessons(),
                   .stagings = {firstVisit(), toppingStaging({kEggStage, kTomatoStage}),
                                toppingStaging({kMeatballStage, kBroccoliStage},
                                               NextArrival::AtOnce)}},
  };
}

}  // namespace game::kitchens
