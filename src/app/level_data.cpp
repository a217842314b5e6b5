/*
 * Turns the level property list into LevelData and checks it on the way. Entries pairs a
 * dictionary with its path, so that a missing key, a wrong type or a number out of range throws a
 * Fault that says where. levelData reads one sub-level through it; checkLevelData does so for each
 * entry at launch, and selectLevel also stores the choice and its rules in the shared state.
 */
#include "app/level_data.h"

#include <cstdio>

#include "app/restaurants.h"
#include "app/shared_state.h"
#include "engine/fault.h"

namespace game {
namespace {

constexpr int kLastUntimedLevel = 30;
constexpr int kMostItems = 3;
// The usual upper bound of number; negated, it is the lower bound of TotalTime, which may
// therefore be 0 or less.
constexpr int kLargestNumber = 1'000'000;

struct KitchenLimits {
  int customers;
  int itemCode;
};
// By restaurant; the first entry is the sixth kitchen's.
constexpr KitchenLimits kLimits[] = {{54, 12}, {29, 6}, {29, 8}, {29, 12}, {54, 10}, {54, 12}};

// A dictionary of the file, with the path that an error in it names.
class Entries {
 public:
  Entries(const Property& dictionary, std::string place)
      : dictionary_(dictionary), place_(std::move(place)) {}

  // Dereferences without a check, so call it on what inner returned, which is known to be a
  // dictionary.
  const Property::Dictionary& all() const { return *dictionary_.as<Property::Dictionary>(); }
  bool flag(std::string_view key) const { return typed<bool>(key, "true or false"); }

  int number(std::string_view key, int least, int most = kLargestNumber) const {
    const int value = typed<int>(key, "an integer");
    if (value < least || value > most) fail(key, format("must be from %d to %d", least, most));
    return value;
  }

  // The path grows with each step, so a Fault can read: file name, Vendalix_Data, Level_3_1,
  // Customer_2: "Item_1" is missing.
  Entries inner(const std::string& key) const {
    typed<Property::Dictionary>(key, "a dictionary");
    return {*dictionary_.find(key), place_ + ", " + key};
  }

  [[noreturn]] void fail(std::string_view key, const std::string& problem) const {
    throw Fault(place_ + ": \"" + std::string(key) + "\" " + problem);
  }

 private:
  template <class T>
  const T& typed(std::string_view key, const char* kind) const {
    const Property* entry = dictionary_.find(key);
    if (!entry) fail(key, "is missing");
    if (!entry->as<T>()) fail(key, std::string("must be ") + kind);
    return *entry->as<T>();
  }

  // Held by reference, so the property tree must outlive the Entries.
  const Property& dictionary_;
  std::string place_;
};

Entries allLevels() {
  return Entries(director().resources().propertyList(kLevelDataFile),
                 director().ports().files.fileName(kLevelDataFile))
      .inner("Vendalix_Data");
}

Order readOrder(const Entries& level, int customer, int largestCode) {
  const std::string key = "Customer_" + std::to_string(customer);
  const Entries items = level.inner(key);
  // Counts whatever the dictionary holds, so the keys must run from Item_1 without gaps: Item_1
  // and Item_3 make a count of 2 and fail at Item_2.
  const auto count = std::ssize(items.all());
  if (count < 1 || count > kMostItems) level.fail(key, "must order 1 to 3 items");
  Order order;
  for (int i = 1; i <= count; ++i) {
    order.push_back(items.number("Item_" + std::to_string(i), 1, largestCode));
  }
  return order;
}

GoalMode readGoalMode(const Entries& level) {
  // Both flags must be present, even when false; with neither true the goal is coins.
  const bool dishes = level.flag("TotalDishAvailable");
  const bool hearts = level.flag("SmileyAvailble");
  if (dishes && hearts) level.fail("TotalDishAvailable", "and \"SmileyAvailble\" are both true");
  return hearts ? GoalMode::Hearts : dishes ? GoalMode::Dishes : GoalMode::Coins;
}

}  // namespace

LevelData levelData(int level, int subLevel) {
  const Entries entries = allLevels().inner(format("Level_%d_%d", level, subLevel));
  LevelData data{.hasKey = entries.flag("isKeyAvailble"),
                 .goalMode = readGoalMode(entries),
                 .goal = entries.number("TotalGetCoin", 1),
                 .noBurning = entries.flag("UseBurn"),
                 .noDustbin = entries.flag("UseDustbin"),
                 .noLostCustomer = entries.flag("DontloseCustomer")};
  // Up to level 30 the two time keys are not looked at, and the level stays untimed with 0
  // seconds.
  if (level > kLastUntimedLevel) {
    data.isTimed = entries.flag("TimeAvailable");
    // A clock with no time on it runs out at its first tick.
    data.seconds = entries.number("TotalTime", -kLargestNumber);
  }
  // Level 35 belongs to restaurant 3, so it may have 29 customers and item codes up to 12. Above
  // level 120 the index is 0, which picks the first entry.
  const KitchenLimits& most = kLimits[RestaurantForLevel(level)];
  const int count = entries.number("TotalCustomer", 1, most.customers);
  for (int c = 1; c <= count; ++c) data.customers.push_back(readOrder(entries, c, most.itemCode));
  return data;
}

LevelData selectedLevelData() { return levelData(state.SelectedLevel, state.SelectedSubLevel); }

LevelData selectLevel(int level, int subLevel) {
  // Read before the state changes, so that a Fault leaves the earlier selection whole.
  LevelData data = levelData(level, subLevel);
  state.SelectedLevel = level;
  state.SelectedSubLevel = subLevel;
  state.isBurnLevel = data.noBurning;
  state.isDustbinLevel = data.noDustbin;
  state.DontLoseCustomer = data.noLostCustomer;
  return data;
}

void checkLevelData() {
  const Entries levels = allLevels();
  for (const auto& entry : levels.all()) {
    int level = 0;
    int subLevel = 0;
    if (std::sscanf(entry.key.c_str(), "Level_%3d_%1d", &level, &subLevel) != 2) {
      levels.fail(entry.key, "is not the name of a level");
    }
    levelData(level, subLevel);
  }
}

}  // namespace game
