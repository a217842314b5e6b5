// "Radaze Rova", levels 91 to 120: French-toast pans, dumpling steamers, a cupcake oven and a
// smoothie blender.
#include "kitchens/design/kitchen_design.h"

namespace game::kitchens {
namespace {

constexpr auto kRawToast = "PA5_Toast_Raw_1.png";
constexpr auto kPan = "PA5_Bread_Pan_1.png";
constexpr auto kSyrup = "PA5_Honey.png";
constexpr auto kCream = "PA5_MayoCream.png";
constexpr auto kStrawberry = "PA5_Strawberry.png";
constexpr auto kRawDumplings = "PA5_Momos_Raw_1.png";
constexpr auto kSteamer = "PA5_Momos_Stove.png";
constexpr auto kHotSauce = "PA5_Momos_Red.png";
constexpr auto kChiliOil = "PA5_Momos_Black.png";
constexpr auto kBlender = "PA5_Avocado_Raw_1.png";
constexpr auto kPineapple = "PA5_Pineapple.png";

constexpr auto kToastPlate = "PA5_Bread_Plate_1.png";
constexpr auto kPlainToast = "PA5_Bread_Plate_2.png";
constexpr auto kWithSyrup = "PA5_Bread_Plate_3.png";
constexpr auto kWithCream = "PA5_Bread_Plate_4.png";
constexpr auto kWithStrawberry = "PA5_Bread_Plate_5.png";
constexpr auto kDumplingPlate = "PA5_Momos_Plate_1.png";
constexpr auto kDumplings = "PA5_Momos_Plate_2.png";
constexpr auto kWithHotSauce = "PA5_Momos_Plate_3.png";
constexpr auto kWithChiliOil = "PA5_Momos_Plate_4.png";
constexpr auto kCupcakeBowl = "PA5_Cupcake_Glass_1.png";
constexpr auto kCupcake = "PA5_Cupcake_Glass_2.png";
constexpr auto kGlass = "PA5_Avocado_Plate_1.png";
constexpr auto kSmoothie = "PA5_Avocado_Plate_2.png";
constexpr auto kWithPineapple = "PA5_Avocado_Plate_3.png";

constexpr auto kHotSauceKey = "PA5_Momos_Red_UnLock";
constexpr auto kCreamKey = "PA5_Bread_White_UnLock";
constexpr auto kChiliOilKey = "PA5_Momos_Black_UnLock";
constexpr auto kStrawberryKey = "PA5_Bread_Strewberry_UnLock";
constexpr auto kBlenderKey = "PA5_Avocado_UnLock";
constexpr auto kPineappleKey = "PA5_Pineapple_UnLock";

std::vector<ContainerDesign> containers() {
  return {
      {.empty = kCupcakeBowl,
       .countKey = "PA5_Cupcake_Bowl",
       .places = {{{833, 272}}, {{836, 352}}, {{788, 414}}},
       .onServe = buttonClickAction()},
      {.empty = kToastPlate,
       .countKey = "PA5_Bread_Plates",
       .places = {{{249, 275}}, {{215, 349}}, {{279, 415}}}},
      {.empty = kDumplingPlate,
       .countKey = "PA5_Momos_Plates",
       .places = {{{488, 247}}, {{389, 300}}, {{434, 398}}}},
      {.empty = kGlass,
       .countKey = "PA5_Avocado_Bowl",
       .unlockKeys = {kBlenderKey},
       .places = {{{938, 349}}, {{886, 416}}, {{990, 414}}}},
  };
}

std::vector<ManualStationDesign> stations() {
  constexpr Vec2 kPanTimerAt{15, 85};
  return {
      {.picture = kPan,
       .countKey = "PA5_Bread_Stove",
       .cookTimeKey = "PA5_Bread_FryTime",
       .slots = {{.at = {314, 164}, .timerAt = kPanTimerAt},
                 {.at = {192, 170}, .timerAt = kPanTimerAt},
                 {.at = {73, 173}, .timerAt = kPanTimerAt}},
       .foods = {{.source = {kRawToast, {538, 141}},
                  .cooking = "PA5_Bread_Texture_1.png",
                  .ready = "PA5_Bread_Texture_2.png",
                  .burnt = "PA5_Bread_Texture_3.png",
                  .onto = kToastPlate,
                  .makes = kPlainToast}},
       .steam = SteamDesign{.effect = "Prtcl_FryPanOil.plist", .scale = {0.6f, 0.7f}}},
      {.picture = kSteamer,
       .countKey = "PA5_Momos_Stove",
       .cookTimeKey = "PA5_Momos_FryTime",
       .slots = {{.at = {734, 350}, .timerAt = {744, 318}},
                 {.at = {635, 356}, .timerAt = {623, 326}},
                 {.at = {695, 409}, .timerAt = {637, 425}}},
       .foods = {{.source = {kRawDumplings, {638, 249}},
                  .cooking = "PA5_Momos_Texture_1.png",
                  .ready = "PA5_Momos_Texture_2.png",
                  .burnt = "PA5_Momos_Texture_3.png",
                  .onto = kDumplingPlate,
                  .makes = kDumplings}},
       .foodAt = Vec2{48, 70},
       .timerMount = TimerMount::Counter,
       .onTake = click(),
       .onContainer = {.pulses = recedingBounces()}},
  };
}

std::vector<MachineDesign> machines() {
  return {
      {.body = {kBlender, {935, 181}},
       .timerAt = {45, 32},
       .unlockKeys = {kBlenderKey},
       .cookTimeKey = "PA5_Avocado_FryTime",
       .onto = kGlass,
       .makes = kSmoothie,
       .restart = Restart::AloneAtOnce,
       .wakesMachinesAfterFilling = false,
       .frames = Frames{"PA5_Avocado_Raw_%d.png", 4, 0.2f},
       .contents = Prop{"PA_5_MilkShake_inside_Oil.png", {437, 153}},
       .contentsInsideBody = false,
       .onStart = {{kSizzleSound}},
       .onFinish = {{KachoriReadySound}},
       .onContainer = {{CommonTap}, recedingBounces()}},
      {.body = {"PA5_Cupcake_Raw.png", {781, 149}},
       .timerAt = {57, 23},
       .cookTimeKey = "PA5_Cupcake_FryTime",
       .onto = kCupcakeBowl,
       .makes = kCupcake,
       .onFinish = silentBounce()},
  };
}

std::vector<ToppingDesign> toppings() {
  return {
      {.source = {kSyrup, {78, 280}}, .onto = kPlainToast, .makes = kWithSyrup},
      {.source = {kCream, {116, 349}},
       .unlockKeys = {kCreamKey},
       .onto = kWithSyrup,
       .makes = kWithCream},
      {.source = {kStrawberry, {164, 416}},
       .unlockKeys = {kStrawberryKey},
       .onto = kWithCream,
       .makes = kWithStrawberry},
      {.source = {kHotSauce, {542, 322}},
       .unlockKeys = {kHotSauceKey},
       .onto = kDumplings,
       .makes = kWithHotSauce},
      {.source = {kChiliOil, {556, 401}},
       .unlockKeys = {kChiliOilKey},
       .onto = kWithHotSauce,
       .makes = kWithChiliOil},
      {.source = {kPineapple, {978, 287}},
       .unlockKeys = {kPineappleKey},
       .onto = kSmoothie,
       .makes = kWithPineapple},
  };
}

std::vector<Dish> dishes() {
  const StoreKey toast = "PA5_Bread_Raw_Coin";
  const StoreKey cream = "PA5_WhiteCream_Coin";
  const StoreKey strawberry = "PA5_Strewberry_Coin";
  const StoreKey dumplings = "PA5_Momos_Raw_Coin";
  const StoreKey hotSauce = "PA5_RedChutney_Coin";
  const StoreKey chiliOil = "PA5_BlackChutney_Coin";
  const StoreKey cupcake = "PA5_Cupcake_Glass_Coin";
  const StoreKey smoothie = "PA5_Avocado_Raw_Coin";
  const StoreKey syrup = "PA5_Honey_Coin";
  return {
      {.code = 1, .picture = kWithSyrup, .paidFor = {toast}, .plusRiseOf = syrup},
      {.code = 2, .picture = kWithCream, .paidFor = {toast, cream}, .plusRiseOf = syrup},
      {.code = 4,
       .picture = kWithStrawberry,
       .paidFor = {toast, cream, strawberry},
       .plusRiseOf = syrup},
      {.code = 5, .picture = kDumplings, .paidFor = {dumplings}},
      {.code = 6, .picture = kWithHotSauce, .paidFor = {dumplings, hotSauce}},
      {.code = 8, .picture = kWithChiliOil, .paidFor = {dumplings, hotSauce, chiliOil}},
      {.code = 9, .picture = kCupcake, .paidFor = {cupcake}},
      {.code = 10, .picture = kCupcake, .paidFor = {cupcake}},
      {.code = 11, .picture = kSmoothie, .paidFor = {smoothie}},
      {.code = 12, .picture = kWithPineapple, .paidFor = {smoothie}},
  };
}

}  // namespace

KitchenDesign radazeRovaKitchen() {
  return {
      .className = "PlayArea_5",
      .scenery = {.backdrop = {"PA_5_Back_BG.png", {512, 384}},
                  .counter = "PA5_Table_BG.png",
                  .props = {{"PA5_Momos_Stove_BG.png", {683, 356}}}},
      .containers = containers(),
      .stations = stations(),
      .machines = machines(),
      .toppings = toppings(),
      .dishes = dishes(),
      .tapOrder = {kCupcakeBowl, kRawToast, kPan, kToastPlate, kSyrup, kCream, kStrawberry,
                   kRawDumplings, kDumplingPlate, kSteamer, kChiliOil, kHotSauce, kGlass,
                   kPineapple},
      .unlocks = {{.level = 93, .key = kHotSauceKey, .item = kHotSauce},
                  {.level = 94, .key = kCreamKey, .item = kCream},
                  {.level = 98, .key = kChiliOilKey, .item = kChiliOil},
                  {.level = 100, .key = kStrawberryKey, .item = kStrawberry},
                  {.level = 110, .key = kBlenderKey, .item = kBlender},
                  {.level = 116, .key = kPineappleKey, .item = kPineapple}},
      .counter = {.orderIcons = "PA5_Customer_Item_%d.png", .bubbleAt = {99, 110}},
      .service = {.firstOfThreeHeight = 170, .chimingCodes = {9, 10}},
      .boosters = {.wakeMachines = {PlayBooster::Candy, PlayBooster::MagicDish}},
      .guidance = {.stageKey = "FirstTimeCVPA", .stageAtSetUp = 500000},
  };
}

}  // namespace game::kitchens
