/*
 * Runs the same checks on each tab of kPriceList, with the list as the expected side and the tab
 * on the rig as the actual one. A test opens its tab through openTab, selects items by their
 * number, counted from one, and reads the outcome from the panel, the pictures and the stored
 * keys. The present values in expectedPanel come from the rig's keys, so it has to be called
 * before the purchase that changes them, and compared while its item is the selected one.
 */
#include "price_list.h"
#include "tab_test.h"

namespace game {
namespace {

constexpr int kFortune = 1'000'000;

class EveryItem : public TabTest, public testing::WithParamInterface<ListedTab> {
 protected:
  void openTab() { open(GetParam().restaurant, GetParam().kind); }
  void unlockAll() {
    for (const ListedItem& item : GetParam().items) {
      if (!item.unlockKey.empty()) rig.set(item.unlockKey, true);
    }
  }

  // Cook times come second, whatever the order of the keys.
  std::string expectedPanel(const ListedItem& item, std::size_t step) const {
    // A step equal to the number of prices means that the item is fully bought: the panel then has
    // one value for each key and no price. The noodle pans, for example, go from "Noodle Fry Pan |
    // 2 | 4 | 5 | 3 | 400" to "Noodle Fry Pan | 4 | 3".
    const bool isForSale = step < item.prices.size();
    std::string values, cookTimes;
    for (const auto& [key, afterStep] : item.keys) {
      std::string& row = key.ends_with("FryTime") ? cookTimes : values;
      // This assigns and does not append, so an item can have at most one cook time and one other
      // key.
      row = format(" | %d", rig.get(key));
      if (isForSale) row += format(" | %d", afterStep[step]);
    }
    return item.name + values + cookTimes + (isForSale ? format(" | %d", item.prices[step]) : "");
  }

  void buyStep(const ListedItem& item, std::size_t step) {
    EXPECT_EQ(panel(), expectedPanel(item, step));
    // The whole store is compared after the tap, so a write to a key that the item does not list
    // fails the test too.
    auto expected = rig.store().values();
    expected["TotalCoin"] -= item.prices[step];
    for (const auto& [key, afterStep] : item.keys) expected[key] = afterStep[step];
    rig.tap("US_UpgradeBtn.png");
    EXPECT_EQ(rig.store().values(), expected);
  }
};

TEST_P(EveryItem, IsBoughtStepByStepAtItsPriceAndWritesOnlyItsKeys) {
  setWallet(kFortune, 7);
  unlockAll();
  openTab();
  rig.drag({400, 300}, {400, 345});  // Brings the third row's badges into view.
  int number = 0;
  for (const ListedItem& item : GetParam().items) {
    SCOPED_TRACE(item.name);
    tapItem(++number);
    const std::size_t steps = item.prices.size();
    for (std::size_t step = 0; step < steps; ++step) {
      // Dots are counted back from three, so that every item ends with three: one with a single
      // step starts at 3 - 1 + 0 = 2.
      EXPECT_EQ(dotsOf(number), static_cast<int>(3 - steps + step));
      buyStep(item, step);
    }
    EXPECT_EQ(dotsOf(number), 3);
    EXPECT_EQ(panel(), expectedPanel(item, steps));
    EXPECT_TRUE(rig.shows("US_UpgradeBtn_Lock.png"));
  }
  // An item in the game's table that the list lacks would otherwise go untested.
  EXPECT_EQ(number, std::ssize(upgradeTable(GetParam().restaurant, GetParam().kind).items));
}

TEST_P(EveryItem, StandsInItsPlaceAndShowsItsOwnPicturesAndIcons) {
  constexpr Vec2 kPitch{157, -142};
  const std::map<char, std::string> icons{
      {'C', "US_Upgrade_Coin.png"}, {'P', "US_Upgrade_Plate.png"}, {'S', "US_Upgrade_Stove.png"}};
  const ListedTab& tab = GetParam();
  unlockAll();
  openTab();
  tapItem(2);  // So that the first item starts out unselected.
  for (int index = 0; index < std::ssize(tab.items); ++index) {
    const ListedItem& item = tab.items[index];
    SCOPED_TRACE(item.name);
    const int number = index + 1;
    const std::string ending = format("%d.png", number);
    // Rows hold three tiles and y grows upwards: index 4 is in column 1 of row 1, at 157 to the
    // right of the first tile and 142 below it.
    const Vec2 at = tab.firstTile + Vec2{kPitch.x * (index % 3), kPitch.y * (index / 3)};
    EXPECT_EQ(pictureAt(at), tab.pictures + ending);
    tapItem(number);
    EXPECT_EQ(pictureAt(at), tab.selectedPictures + ending);
    for (const float x : {724, 856}) {
      // Both lookups use at(), so a letter other than C, P or S, or fewer letters than items,
      // throws and fails the test.
      EXPECT_EQ(pictureAt({x, 440}), icons.at(tab.icons.at(index)));
      EXPECT_EQ(pictureAt({x, 368}), item.keys.size() == 2 ? "US_Upgrade_Time.png" : "");
    }
  }
}

// The first restaurant goes by the count, the others by the cook time.
TEST_P(EveryItem, TakesItsRungFromOneOfItsTwoKeys) {
  setWallet(kFortune, 0);
  unlockAll();
  openTab();
  int number = 0;
  for (const ListedItem& item : GetParam().items) {
    ++number;
    if (item.keys.size() == 1) continue;
    for (const auto& [key, afterStep] : item.keys) {
      const int first = rig.get(key);
      rig.set(key, afterStep.back());
      tapItem(number);
      // True where both sides agree: in restaurant 1 for the key that is not a cook time, in the
      // later ones for the cook time.
      const bool tellsRung = key.ends_with("FryTime") == (GetParam().restaurant > 1);
      EXPECT_EQ(rig.shows("US_UpgradeBtn_Lock.png"), tellsRung) << key;
      // Put back before the other key is tried, so that only one of the two is ever at its last
      // value.
      rig.set(key, first);
    }
  }
}

TEST_P(EveryItem, IsLockedOnANewGameIfItsKitchenBringsItInLater) {
  const ListedTab& tab = GetParam();
  setWallet(kFortune, 0);
  openTab();
  EXPECT_TRUE(rig.hasLayer(format("PlayArea_%d_Upgrade_%d", tab.restaurant,
                                  tab.kind == UpgradeKind::Ingredients ? 1 : 2)));
  EXPECT_EQ(panel(), expectedPanel(tab.items[tab.openingItem - 1], 0));
  int number = 0;
  for (const ListedItem& item : tab.items) {
    SCOPED_TRACE(item.name);
    tapItem(++number);
    EXPECT_EQ(tile(number).picture == "US_Lock_Box.png", !item.unlockKey.empty());
    if (item.unlockKey.empty()) continue;
    EXPECT_EQ(panel(), item.name + format(" | UnLock at level %d", item.unlockLevel));
    // The wallet is full, so only the lock can be what keeps the coins from being spent.
    rig.tap(kUpgradeButton);
    EXPECT_EQ(rig.get("TotalCoin"), kFortune);
  }
}

TEST_P(EveryItem, IsUnlockedByItsOwnKey) {
  int number = 0;
  for (const ListedItem& item : GetParam().items) {
    ++number;
    if (item.unlockKey.empty()) continue;
    rig.set(item.unlockKey, true);
    openTab();
    EXPECT_NE(tile(number).picture, "US_Lock_Box.png") << item.name;
    // Cleared again, so that the next item cannot owe its unlocking to this key.
    rig.set(item.unlockKey, false);
  }
}

TEST_P(EveryItem, IsUnlockedByTheLevelThatItsLockTextNames) {
  for (const ListedItem& item : GetParam().items) {
    if (item.unlockKey.empty()) continue;
    rig.set(item.unlockKey, false);
    // The level just below comes first, while the key is still false: for an item unlocked at
    // level 5, the key must be false after 4 and true after 5.
    for (const int level : {item.unlockLevel - 1, item.unlockLevel}) {
      rig.level(level, 1);
      rig.wait(3);
      EXPECT_EQ(rig.get(item.unlockKey), level == item.unlockLevel) << item.name << ' ' << level;
    }
  }
}

// The names must differ from one another, as GoogleTest refuses duplicates: the list can hold each
// kind only once for a restaurant.
INSTANTIATE_TEST_SUITE_P(Tabs, EveryItem, testing::ValuesIn(kPriceList), [](const auto& tab) {
  return std::string(tab.param.kind == UpgradeKind::Ingredients ? "Ingredients" : "Equipment") +
         std::to_string(tab.param.restaurant);
});

}  // namespace
}  // namespace game
