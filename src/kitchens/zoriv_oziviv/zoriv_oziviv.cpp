// "Zoriv Oziviv", levels 61 to 90: churros pans, puff-pastry ovens and a mango-mousse blender.
#include "kitchens/design/kitchen_design.h"

namespace game::kitchens {
namespace {

// Picture names double as identities: containers, foods, toppings, dishes, unlocks and the tap
// order refer to one another through these constants. Two different things must therefore not
// share a picture, and a new entry should use the constant instead of repeating the string.
constexpr auto kRawChurros = "PA4_Churos_Raw.png";
constexpr auto kPan = "PA4_Churos_Pan.png";
constexpr auto kChocolate = "PA4_Churos_Cream.png";
constexpr auto kJimmies = "PA4_Churos_Gems.png";
constexpr auto kRawPuff = "PA4_Puff_Raw.png";
constexpr auto kOven = "PA4_Puff_Oven.png";
constexpr auto kIcing = "PA4_Puff_WhiteCream.png";
constexpr auto kWalnut = "PA4_Puff_Walnets.png";
// The blender's frame pattern below gives this same name for number 1, so the two strings have to
// change together.
constexpr auto kBlender = "PA4_Mango_Shaker_1.png";
constexpr auto kCream = "PA4_White_Cream.png";
constexpr auto kCherry = "PA4_Cherry.png";
constexpr auto kMint = "PA4_Leaf.png";

// These pictures are the states a glass or plate passes through. A food, machine or topping takes
// one as `onto` and leaves another as `makes`: the blender turns kGlass into kMousse, and the
// cream turns that into kWithCream.
constexpr auto kGlass = "PA4_Mango_Glass_1.png";
constexpr auto kMousse = "PA4_Mango_Glass_2.png";
constexpr auto kWithCream = "PA4_Mango_Glass_3.png";
constexpr auto kWithCherry = "PA4_Mango_Glass_4.png";
constexpr auto kWithMint = "PA4_Mango_Glass_5.png";
constexpr auto kChurrosPlate = "PA4_Churos_Plate_1.png";
constexpr auto kChurros = "PA4_Churos_Plate_2.png";
constexpr auto kWithChocolate = "PA4_Churos_Plate_3.png";
constexpr auto kWithJimmies = "PA4_Churos_Plate_4.png";
constexpr auto kPuffPlate = "PA4_Puff_Plate_1.png";
constexpr auto kPuff = "PA4_Puff_Plate_2.png";
constexpr auto kWithIcing = "PA4_Puff_Plate_3.png";
constexpr auto kWithWalnut = "PA4_Puff_Plate_4.png";

// The unlocks save these keys, and the glass, the blender and the toppings list them as their
// conditions. The strings are saved data, so even the odd spellings must stay, or unlocks that
// players already have would no longer be found.
constexpr auto kChocolateKey = "PA4_ChurosChocklet_UnLock";
constexpr auto kJimmiesKey = "PA4_ChurosGems_UnLock";
constexpr auto kIcingKey = "PA4_PuffWhiteCream_UnLock";
constexpr auto kWalnutKey = "PA4_PuffWalnet_UnLock";
constexpr auto kBlenderKey = "PA4_MangoShake_UnLock";
constexpr auto kCreamKey = "PA4_MangoWhite_UnLock";
constexpr auto kCherryKey = "PA4_MangoCherry_UnLock";
constexpr auto kMintKey = "PA4_MangoLeaf_UnLock";

// Glasses and both kinds of plate have three places each. Only the glass lists an unlock key, and
// it is the blender's own, because nothing but the blender fills a glass.
std::vector<ContainerDesign> containers() {
  return {
      {.empty = kGlass,
       .countKey = "PA4_Mango_Glass",
       .unlockKeys = {kBlenderKey},
       .places = {{{939, 349}}, {{882, 420}, 0.95f}, {{990, 419}, 0.9f}},
       .onServe = {{CommonTap}, {plop()}},
       .pulsesWhenEmpty = true},
      {.empty = kChurrosPlate,
       .countKey = "PA4_Churos_Plate",
       .places = {{{702, 315}}, {{595, 405}}, {{606, 239}}},
       .onServe = silentBounce()},
      {.empty = kPuffPlate,
       .countKey = "PA4_Puff_Plates",
       .places = {{{349, 222}}, {{351, 313}}, {{349, 402}}},
       .onServe = silentBounce()},
  };
}

// Builds the slot of one pan. The timer's place is the same for the three pans, but the fire is
// passed in, since it is no fixed distance from its pan: it lies at (-4, -13) from the first, (0,
// -9) from the second and (2, -9) from the third.
SlotDesign pan(Vec2 at, Vec2 fireAt) {
  const Prop fire{.picture = "PA4_Churos_Fire_1.png",
                  .at = fireAt,
                  .loop = Frames{"PA4_Churos_Fire_%d.png", 2, 0.1f}};
  return {.at = at, .timerAt = {119, 76}, .fire = fire};
}

// Each station cooks a single food onto its own plate, and `makes` has to be the picture that the
// first topping and the plain dish expect: kChurros for the pans, kPuff for the oven. The oven's
// slots are written out instead of going through pan(), because they have no fire and their timers
// sit at differing places.
std::vector<ManualStationDesign> stations() {
  return {
      {.picture = kPan,
       .countKey = "PA4_Churos_Stove",
       .cookTimeKey = "PA4_Churos_FryTime",
       .slots = {pan({476, 230}, {472, 217}), pan({465, 322}, {465, 313}),
                 pan({463, 414}, {465, 405})},
       .foods = {{.source = {kRawChurros, {455, 115}},
                  .cooking = "PA4_Churos_Texture_1.png",
                  .ready = "PA4_Churos_Texture_2.png",
                  .burnt = "PA4_Churos_Texture_3.png",
                  .onto = kChurrosPlate,
                  .makes = kChurros}},
       .foodAt = Vec2{47, 39}},
      {.picture = kOven,
       .countKey = "PA4_Puff_Oven",
       .cookTimeKey = "PA4_Puff_FryTime",
       .slots = {{.at = {81, 178}, .timerAt = {144, 159}},
                 {.at = {81, 269}, .timerAt = {144, 243}},
                 {.at = {81, 366}, .timerAt = {144, 325}}},
       .foods = {{.source = {kRawPuff, {239, 109}},
                  .cooking = "PA4_Puff_Texture_1.png",
                  .ready = "PA4_Puff_Texture_2.png",
                  .burnt = "PA4_Puff_Texture_3.png",
                  .onto = kPuffPlate,
                  .makes = kPuff}},
       .seat = FoodSeat::BehindDoor,
       .timerMount = TimerMount::Counter,
       .lock = "PA4_Puff_Oven_Lock.png"},
  };
}

// Fills kGlass with kMousse, the picture from which the mousse dishes and toppings start. It
// shares kBlenderKey with the glass, so one unlock covers both.
MachineDesign blender() {
  return {
      .body = {kBlender, {944, 169}},
      .partsBehind = {{"PA4_Mango_2.png", {859, 98}}},
      .timerAt = {85, 40},
      .unlockKeys = {kBlenderKey},
      .cookTimeKey = "PA4_Mango_FryTime",
      .onto = kGlass,
      .makes = kMousse,
      .restart = Restart::AloneAtOnce,
      .frames = Frames{"PA4_Mango_Shaker_%d.png", 3, 0.1f},
      .fan = Prop{"PA4_Fan.png", {937, 112}},
      .onFinish = silentBounce(),
  };
}

// Lists two keys, the blender's and the topping's own, where a churros or puff topping lists one:
// there is no mousse to top without the blender. The cream, for example, gets kBlenderKey and
// kCreamKey.
ToppingDesign mousseTopping(Prop source, StoreKey key, PictureName onto, PictureName makes) {
  return {.source = source,
          .unlockKeys = {kBlenderKey, key},
          .onto = onto,
          .makes = makes,
          .onTap = silentBounce(),
          .onContainer = {.pulses = {plop()}}};
}

// Toppings form chains, as each takes only the picture that an earlier step makes. Churros take
// chocolate and then jimmies, puffs take icing and then walnut. The mousse branches after the
// cream: cherry and mint both go onto kWithCream and neither accepts the other's result, so a
// glass ends with one of them.
std::vector<ToppingDesign> toppings() {
  return {
      mousseTopping({kCream, {838, 253}}, kCreamKey, kMousse, kWithCream),
      mousseTopping({kCherry, {806, 340}}, kCherryKey, kWithCream, kWithCherry),
      mousseTopping({kMint, {780, 421}}, kMintKey, kWithCream, kWithMint),
      {.source = {kChocolate, {627, 129}},
       .unlockKeys = {kChocolateKey},
       .onto = kChurros,
       .makes = kWithChocolate},
      {.source = {kJimmies, {755, 131}},
       .unlockKeys = {kJimmiesKey},
       .onto = kWithChocolate,
       .makes = kWithJimmies},
      {.source = {kIcing, {230, 360}},
       .unlockKeys = {kIcingKey},
       .onto = kPuff,
       .makes = kWithIcing},
      {.source = {kWalnut, {224, 261}},
       .unlockKeys = {kWalnutKey},
       .onto = kWithIcing,
       .makes = kWithWalnut},
  };
}

// A dish's price is put together from the keys of its parts, so each list repeats that of the dish
// it is built on and adds one key. Code 3, for instance, is paid for mango, cream and cherry, one
// more than code 2.
std::vector<Dish> dishes() {
  // Keys that several dishes share get a name here; the key of a last topping occurs once and is
  // written in place.
  const StoreKey mango = "PA4_Mango_Raw_Coin";
  const StoreKey cream = "PA4_Mango_Cream_Coin";
  const StoreKey churros = "PA4_Churos_Raw_Coin";
  const StoreKey chocolate = "PA4_Churos_Choclete_Coin";
  const StoreKey puff = "PA4_Puff_Raw_Coin";
  const StoreKey icing = "PA4_Puff_White_Coin";
  return {
      {.code = 1, .picture = kMousse, .paidFor = {mango}},
      {.code = 2, .picture = kWithCream, .paidFor = {mango, cream}},
      {.code = 3, .picture = kWithCherry, .paidFor = {mango, cream, "PA4_Mango_Cherry_Coin"}},
      {.code = 4, .picture = kWithMint, .paidFor = {mango, cream, "PA4_Mango_Leaf_Coin"}},
      {.code = 5, .picture = kChurros, .paidFor = {churros}},
      {.code = 6, .picture = kWithChocolate, .paidFor = {churros, chocolate}},
      {.code = 7, .picture = kWithJimmies, .paidFor = {churros, chocolate, "PA4_Churos_Gems_Coin"}},
      {.code = 8, .picture = kPuff, .paidFor = {puff}},
      {.code = 9, .picture = kWithIcing, .paidFor = {puff, icing}},
      {.code = 10, .picture = kWithWalnut, .paidFor = {puff, icing, "PA4_Puff_Walnet_Coin"}},
  };
}

}  // namespace

// Gathers the tables above into one design. The unlock levels follow the topping chains: chocolate
// at 63 comes before jimmies at 65, icing at 67 before walnut at 70, and blender at 72 before
// cream at 74, which precedes cherry at 76 and mint at 78. Moving one ahead of the step it builds
// on would open a topping with nothing to put it on.
KitchenDesign zorivOzivivKitchen() {
  // The tap order names the raw foods, stations, containers and toppings, but not the blender,
  // whose restart is AloneAtOnce. A new item that the player taps needs its place in this list
  // too.
  return {
      .className = "PlayArea_4",
      .scenery = {.backdrop = {"PA_4_Back_BG.png", {512, 384}},
                  .zoomsBackdrop = false,
                  .counter = "PA_4_Table.png",
                  .props = {{"Puff_Oven_BG.png", {83, 269}}}},
      .containers = containers(),
      .stations = stations(),
      .machines = {blender()},
      .toppings = toppings(),
      .dishes = dishes(),
      .tapOrder = {kRawChurros, kPan, kChurrosPlate, kChocolate, kJimmies, kRawPuff, kOven,
                   kPuffPlate, kIcing, kWalnut, kCream, kCherry, kMint, kGlass},
      .unlocks = {{.level = 63, .key = kChocolateKey, .item = kChocolate},
                  {.level = 65, .key = kJimmiesKey, .item = kJimmies},
                  {.level = 67, .key = kIcingKey, .item = kIcing},
                  {.level = 70, .key = kWalnutKey, .item = kWalnut},
                  {.level = 72, .key = kBlenderKey, .item = kBlender},
                  {.level = 74, .key = kCreamKey, .item = kCream},
                  {.level = 76, .key = kCherryKey, .item = kCherry},
                  {.level = 78, .key = kMintKey, .item = kMint}},
      .counter = {.orderIcons = "PA_4_Customer_Item_%d.png", .limitsArrivals = true},
      .service = {.firstOfThreeHeight = 170, .leaveDelays = {1.0f}},
      .boosters = {.answerBeforePlay = true},
      .flow = {.clockDelay = 1, .paysCoinsEarnedUnderCurtain = true},
      .guidance = {.stageKey = "FirstTimeIVPA", .stageAtSetUp = 200000},
  };
}

}  // namespace game::kitchens
