// "DOV & Orirod", levels 11 to 30: a chicken and a paneer tandoor, a soup pot and a phirni pot.
// The level rules and the three in-play boosters are introduced here.
#include "kitchens/design/kitchen_design.h"

namespace game::kitchens {
namespace {

// Each name is the picture that is drawn and also the identity by which the tap order, the lessons
// and the unlocks refer to a thing, so they have to use the same constant.
constexpr auto kRawChicken = "PA2_Chicken_Raw.png";
constexpr auto kChickenTandoor = "PA2_Chicken_Stove.png";
constexpr auto kKuboos = "PA2_Kuboos_Raw.png";
constexpr auto kSalad = "PA2_Chicken_Salad.png";
constexpr auto kRawPaneer = "PA2_PannerTikka_Raw.png";
constexpr auto kPaneerTandoor = "PA2_PanerTikka_Stove.png";
constexpr auto kNaan = "PA2_Naan_Raw.png";
constexpr auto kMayonnaise = "PA2_Mayones.png";
constexpr auto kCarrot = "PA2_Carrot_Raw.png";
constexpr auto kSoupPot = "PA2_Chicken_Kadhai_1.png";

// The stages of the food. Steps are joined by comparing these pictures: what one step makes is
// what the next goes onto. Two stages with the same picture could not be told apart, and a needed
// stage that nothing makes ends recipeFor() in an exception.
constexpr auto kChickenPlate = "PA2_Chicken_Plate_1.png";
constexpr auto kChicken = "PA2_Chicken_Plate_2.png";
constexpr auto kWithKuboos = "PA2_Chicken_Plate_3.png";
constexpr auto kWithSalad = "PA2_Chicken_Plate_4.png";
constexpr auto kPaneerPlate = "PA2_PannerTikka_Plate_1.png";
constexpr auto kNaanLaid = "PA2_PannerTikka_Plate_2.png";
constexpr auto kPaneer = "PA2_PannerTikka_Plate_3.png";
constexpr auto kWithMayonnaise = "PA2_PannerTikka_Plate_4.png";
constexpr auto kWithCarrot = "PA2_PannerTikka_Plate_5.png";
constexpr auto kPhirniBowl = "PA2_Phirni_Bowl_1.png";
constexpr auto kPhirni = "PA2_Phirni_Bowl_2.png";
constexpr auto kSoupBowl = "PA2_Chicken_Soup_Bowl_1.png";
constexpr auto kSoup = "PA2_Chicken_Soup_Bowl_2.png";

// One key can stand at several things: the paneer key is on the plates, the tandoor and the naan,
// so the whole chain up to dish 5 hangs on the one unlock of level 13.
constexpr auto kPaneerKey = "PA2_PanerTikka_UnLock";
constexpr auto kKuboosKey = "PA2_ChickenKaboos_UnLock";
constexpr auto kMayonnaiseKey = "PA2_Mayonis_UnLock";
constexpr auto kSaladKey = "PA2_ChickenSalad_UnLock";
constexpr auto kSoupKey = "PA2_ChickenSoup_UnLock";
constexpr auto kCarrotKey = "PA2_carrotRaw_UnLock";

// Ties the unlock of level 13 to the lessons and the staging that carry the same stage; they must
// change together.
constexpr int kPaneerStage = 3;

std::vector<Pulse> bowlPops() {
  return {plop(), plop(0.93f, 1.13f, 1.23f), plop(0.88f, 1.08f, 0.98f)};
}

std::vector<ContainerDesign> containers() {
  return {
      {.empty = kSoupBowl,
       .countKey = "PA2_ChickenSoup_Bowl",
       .unlockKeys = {kSoupKey},
       .places = {{{166, 248}}, {{201, 344}, 0.9f}, {{229, 429}, 0.8f}},
       .onServe = {{CommonTap}, bowlPops()}},
      {.empty = kPhirniBowl,
       .countKey = "PA2_Phirni_Bowl",
       .places = {{{883, 249}}, {{856, 331}}, {{832, 411}}},
       .onServe = buttonClickAction()},
      {.empty = kChickenPlate,
       .countKey = "PA2_Chicken_Plates",
       .places = {{{436, 240}}, {{443, 326}, 0.92f}, {{451, 406}, 0.85f}},
       .onServe = buttonClickAction(),
       .hopWhenServed = 5},
      {.empty = kPaneerPlate,
       .countKey = "PA2_PanerTikka_Plates",
       .unlockKeys = {kPaneerKey},
       .places = {{{725, 241}}, {{714, 324}}, {{699, 410}}},
       .onServe = {{CommonTap}, {bounce(), bounce(0.9f), bounce(0.82f)}}},
  };
}

// Chicken needs an empty plate; kuboos and salad come after it. With no unlock key on the station,
// recipeFor() puts plain chicken at level 0.
ManualStationDesign chickenTandoor() {
  constexpr Vec2 kTimerAt{106, 71};
  const Pulse hindmost{
      {0.1f, 1, 1}, {0.1f, 0.8f, 0.9f}, {0.05f, 0.85f, 0.85f}, {0.05f, 0.8f, 0.8f}};
  return {
      .picture = kChickenTandoor,
      .countKey = "PA2_Chicken_Stove",
      .cookTimeKey = "PA2_Chicken_FryTime",
      .slots = {{.at = {304, 240}, .timerAt = kTimerAt},
                {.at = {321, 323}, .timerAt = kTimerAt, .timerScale = 0.6f},
                {.at = {339, 402}, .timerAt = kTimerAt, .timerScale = 0.5f}},
      .foods = {{.source = {kRawChicken, {157, 136}},
                 .cooking = "PA2_Chicken_Texture_1.png",
                 .ready = "PA2_Chicken_Texture_2.png",
                 .burnt = "PA2_Chicken_Texture_3.png",
                 .motion = CookingMotion::DropsIn,
                 .onto = kChickenPlate,
                 .makes = kChicken,
                 .pulsesWhenFull = true}},
      .steam = SteamDesign{"Prtcl_FryPanOil.plist", Vec2{65, 46}, {0.6f, 0.7f}},
      .onTake = {{CommonTap}, {bounce(), bounce(0.9f), hindmost}},
  };
}

// Unlike chicken, paneer goes onto a plate that already has its naan, so an empty plate is no
// place for it. The key is on the station and not on the food, which is where unlockKeysOf() looks
// for it.
ManualStationDesign paneerTandoor() {
  constexpr Vec2 kTimerAt{-2, 71};
  return {
      .picture = kPaneerTandoor,
      .countKey = "PA2_PanerTikka_Stove",
      .cookTimeKey = "PA2_PanerTikka_FryTime",
      .unlockKeys = {kPaneerKey},
      .slots = {{.at = {575, 236}, .timerAt = kTimerAt},
                {.at = {575, 319}, .timerAt = kTimerAt},
                {.at = {575, 406}, .timerAt = kTimerAt}},
      .foods = {{.source = {kRawPaneer, {919, 141}},
                 .cooking = "VP_Bhaji_Texture_1.png",
                 .ready = "VP_Bhaji_Texture_2.png",
                 .burnt = "VP_Bhaji_Texture_3.png",
                 .onto = kNaanLaid,
                 .makes = kPaneer,
                 .onTap = {{CommonTap, kSizzleSound}, {bounce()}}}},
      .seat = FoodSeat::OnTop,
      .timerMount = TimerMount::Food,
      .onTake = click(),
  };
}

// Listed in the order of waking, so the soup pot stands first, though its key comes only in level
// 23. The soup's contents are not placed inside the body, hence the same {66, 354} as the pot
// itself.
std::vector<MachineDesign> pots() {
  return {
      {.body = {kSoupPot, {66, 354}},
       .timerAt = {78, 6},
       .unlockKeys = {kSoupKey},
       .cookTimeKey = "PA2_ChickenSoup_FryTime",
       .onto = kSoupBowl,
       .makes = kSoup,
       .batching = Batching::Overlapping,
       .wakesMachinesAfterFilling = false,
       .frames = Frames{"PA2_Chicken_Kadhai_%d.png", 4, 0.2f},
       .contents = Prop{"VP_GulabJabun_Texture_1.png", {66, 354}},
       .contentsInsideBody = false,
       .onFinish = silentBounce(),
       .onContainer = {{KachoriReadySound}, bowlPops()}},
      {.body = {"PA2_Phirni_Kadhai_1.png", {966, 377}},
       .timerAt = {68, 123},
       .cookTimeKey = "PA2_Phirni_FryTime",
       .quickOnFirstVisit = true,
       .onto = kPhirniBowl,
       .makes = kPhirni,
       .batching = Batching::OnePerContainer,
       .frames = Frames{"PA2_Phirni_Kadhai_%d.png", 4, 0.2f},
       .onFinish = silentBounce(),
       .onContainer = {{KachoriReadySound}, bowlPops()}},
  };
}

// What each topping goes onto fixes the order on the plate: salad needs kuboos, carrot needs
// mayonnaise. The order of the rows does not matter to a recipe, which looks a step up by what it
// makes. No topping unlocks earlier than the layer below it.
std::vector<ToppingDesign> toppings() {
  return {
      {.source = {kKuboos, {298, 148}},
       .unlockKeys = {kKuboosKey},
       .onto = kChicken,
       .makes = kWithKuboos},
      {.source = {kSalad, {421, 149}},
       .unlockKeys = {kSaladKey},
       .onto = kWithKuboos,
       .makes = kWithSalad},
      {.source = {kNaan, {760, 155}},
       .unlockKeys = {kPaneerKey},
       .onto = kPaneerPlate,
       .makes = kNaanLaid},
      {.source = {kCarrot, {528, 149}},
       .unlockKeys = {kCarrotKey},
       .onto = kWithMayonnaise,
       .makes = kWithCarrot},
      {.source = {kMayonnaise, {640, 151}},
       .unlockKeys = {kMayonnaiseKey},
       .onto = kPaneer,
       .makes = kWithMayonnaise},
  };
}

std::vector<Dish> dishes() {
  // Spellings vary between the tables: the picture says Kuboos, the keys Kaboos. A key is matched
  // by its exact text, so evening them out would point to another entry.
  const StoreKey chicken = "PA2_Chicken_Raw_Coin";
  const StoreKey kuboos = "PA2_Kaboos_Raw_Coin";
  const StoreKey salad = "PA2_Salad_Raw_Coin";
  const StoreKey paneer = "PA2_PanerTikka_Raw_Coin";
  const StoreKey mayonnaise = "PA2_Mayonis_Raw_Coin";
  const StoreKey carrot = "PA2_Carrot_Raw_Coin";
  const StoreKey soup = "PA2_Chicken_Soup_Raw_Coin";
  const StoreKey naan = "PA2_Paner_Naan_Coin";
  // The code goes into the counter's orderIcons pattern, so code 4 asks for
  // PA2_Customer_Item_4.png. The paneer dishes leave the naan out of paidFor and name it in
  // plusRiseOf instead.
  return {
      {.code = 1, .picture = kPhirni, .paidFor = {"PA2_Phirni_Coin"}, .fliesAsOrderIcon = true},
      {.code = 2, .picture = kChicken, .paidFor = {chicken}, .fliesAsOrderIcon = true},
      {.code = 3, .picture = kWithKuboos, .paidFor = {chicken, kuboos}, .fliesAsOrderIcon = true},
      {.code = 4,
       .picture = kWithSalad,
       .paidFor = {chicken, kuboos, salad},
       .fliesAsOrderIcon = true},
      {.code = 5, .picture = kPaneer, .paidFor = {paneer}, .plusRiseOf = naan},
      {.code = 6, .picture = kWithMayonnaise, .paidFor = {paneer, mayonnaise}, .plusRiseOf = naan},
      {.code = 7, .picture = kSoup, .paidFor = {soup}, .fliesAsOrderIcon = true},
      {.code = 8,
       .picture = kWithCarrot,
       .paidFor = {paneer, mayonnaise, carrot},
       .plusRiseOf = naan},
  };
}

// By way of the recipes, level 13 brings dish 5, level 15 dish 3, level 17 dish 6, level 20 dish
// 4, level 23 dish 7 and level 26 dish 8; dishes 1 and 2 need no unlock. Level 20 also has an
// introduction, for which StartPlayArea() does not wake the machines; its row is the one that sets
// wakesMachines.
std::vector<Unlock> unlocks() {
  return {
      {.level = 13,
       .key = kPaneerKey,
       .item = kRawPaneer,
       .fanfare = Fanfare::Sparkle,
       .repeats = true,
       .tutorialStage = kPaneerStage},
      {.level = 15, .key = kKuboosKey, .item = kKuboos},
      {.level = 17, .key = kMayonnaiseKey, .item = kMayonnaise, .repeats = true},
      {.level = 20, .key = kSaladKey, .item = kSalad, .repeats = true, .wakesMachines = true},
      {.level = 23, .key = kSoupKey, .item = kSoupPot, .fanfare = Fanfare::None},
      {.level = 26, .key = kCarrotKey, .item = kCarrot, .repeats = true},
  };
}

std::vector<Lesson> lessons() {
  // Follows the food: chicken into the tandoor, out of it, off the plate, and then a phirni. The
  // second step locks input and holds back shade and hand, which gives the chicken time in the
  // tandoor.
  const std::vector<LessonStep> chicken{
      {.tap = kRawChicken, .hint = {{345, 288}, {210, 109}}, .onTap = Feedback{{kSizzleSound}}},
      {.tap = kChickenTandoor,
       .hint = {{487, 391}, {361, 202}},
       .opening = {.inputLock = 1, .shadeDelay = 1, .handDelay = 1},
       .onTap = click()},
      {.tap = kChickenPlate, .hint = {{617, 395}, {495, 202}}, .onTap = click()},
      {.tap = kPhirniBowl, .hint = {{1064, 396}, {930, 223}}, .onTap = click()},
  };
  // Naan comes first because the paneer can only go onto a laid naan. The wait at the tandoor
  // holds back shade and hand, but names no input lock as the chicken lesson does.
  const std::vector<LessonStep> paneer{
      {.tap = kNaan, .hint = {{949, 307}, {820, 129}}},
      {.tap = kRawPaneer, .hint = {{1124, 290}, {969, 107}}},
      {.tap = kPaneerTandoor,
       .hint = {{757, 384}, {636, 199}},
       .opening = {.shadeDelay = 1.1f, .handDelay = 1.1f}},
      {.tap = kPaneerPlate, .hint = {{894, 389}, {770, 198}}},
  };
  // Only the first visit gets it; the last lesson repeats the chicken steps without.
  // StartPlayArea() reads the second customer's delay from it, which is left at its default here.
  const Welcome welcome{.text = "Welcome Chef! Let's make Chicken.",
                        .textAfterTap = "Customer Wants a Chicken!"};
  // Two lessons share kPaneerStage. The one bound to levels 13 and 26 stands before the unbound
  // one; in a search from the top, the chicken lesson would otherwise match in those levels too.
  return {
      {.stage = kFirstVisit, .stageWhenDone = 1, .welcome = welcome, .steps = chicken},
      {.stage = kPaneerStage, .stageWhenDone = 100, .onlyInLevels = {13, 26}, .steps = paneer},
      {.stage = kPaneerStage, .stageWhenDone = 1, .steps = chicken},
  };
}

std::vector<Introduction> introductions() {
  return {
      {.level = 12,
       .booster = PlayBooster::Candy,
       .text = "Customer will get angry when timer is low!",
       .textSize = 30},
      {.level = 14,
       .booster = PlayBooster::MagicDish,
       .text = "Customer will get angry when timer is low Serve instant any Customer!",
       .textSize = 25,
       .freeBoosters = 3,
       .keepsShade = true,
       .announcesShopTutorial = true},
      {.level = 20,
       .booster = PlayBooster::InstantServe,
       .text = "Oops! Customers are getting angry.Let's Serve instantly",
       .textSize = 22,
       .freeBoosters = 3,
       .boostersOnly = false},
  };
}

std::vector<Staging> stagings() {
  const Exits brisk{.right = {1, 1}, .left = {1, 1}};
  // Shared by the candy and the magic dish. Patience starts nearly used up, which is the state
  // their texts speak of.
  const Staging introduction{
      .stages = {introductionStage(PlayBooster::Candy), introductionStage(PlayBooster::MagicDish)},
      .counterSlots = {3},
      .bubbleDelay = 0,
      .patience = HeldPatience::NearlyOut,
      .tidiesBubbles = true};
  // A copy, so a change to the staging above reaches this one as well; only the stage and the
  // exits differ.
  Staging instantServe = introduction;
  instantServe.stages = {introductionStage(PlayBooster::InstantServe)};
  // Replaces the exits as a whole: with only left given, right goes back to its default.
  instantServe.exits = {.left = {4, 1}};
  instantServe.exitsOfCustomer = {{1, {.left = {1, 4}}}, {2, {.right = {1, 1}, .left = {4, 1}}}};
  return {
      firstVisitStaging(),
      {.stages = {kPaneerStage}, .counterSlots = {3}, .exits = brisk},
      introduction,
      instantServe,
  };
}

}  // namespace

KitchenDesign dovOrirodKitchen() {
  const std::vector allBoosters{PlayBooster::Candy, PlayBooster::MagicDish,
                                PlayBooster::InstantServe};
  // Designated initialisers must keep the order of the struct's fields, and a field not named
  // keeps its default. A new dish that should chime has to be added to chimingCodes, which lists
  // all eight codes. In flyingGlobalOrders candy and the magic dish fly over the HUD with 2 and
  // 10, while instant serve, with 0, stays in the play layer's order.
  return {
      .className = "PlayArea_2",
      .scenery = {.backdrop = {"PA_2_Back_BG.png", {512, 384}},
                  .counter = "PA2_Table_BG.png",
                  .zoom = 1.22f,
                  .drop = 35},
      .containers = containers(),
      .stations = {chickenTandoor(), paneerTandoor()},
      .machines = pots(),
      .toppings = toppings(),
      .dishes = dishes(),
      .tapOrder = {kPhirniBowl, kRawChicken, kChickenTandoor, kSalad, kKuboos, kChickenPlate, kNaan,
                   kRawPaneer, kPaneerTandoor, kMayonnaise, kCarrot, kPaneerPlate, kSoupBowl},
      .unlocks = unlocks(),
      .hud = {.burnRuleIconScale = 0.8f},
      .counter = {.orderIcons = "PA2_Customer_Item_%d.png",
                  .bubbleAt = {99, 115},
                  .PopupOpenSound = {{"Popup_Open_Sound.wav"}},
                  .steadyArrivalsKeepPicture = true,
                  .steadyArrivalsOnlyAfterRightExit = true},
      .service = {.chimingCodes = {1, 2, 3, 4, 5, 6, 7, 8},
                  .leaveDelays = {1.0f, 1.3f, 1.6f},
                  .leaveDelayStep = LeaveDelayStep::EveryOrderServedByHand},
      .boosters = {.flyingGlobalOrders = {2, 10, 0},
                   .wakeMachines = allBoosters,
                   .endIntroductions = allBoosters},
      .flow = {.timerAskedAgain = engine::IfPending::Keep, .dustbinSound = "MoveDustbin.mp3"},
      .guidance = {.stageKey = kIntroductionStageKey,
                   .clicksOnEveryTap = true,
                   .lessons = lessons(),
                   .introductions = introductions(),
                   .stagings = stagings()},
  };
}

}  // namespace game::kitchens
