// Every dish of every kitchen: from which level it can be made, and what it pays.
#include "kitchen_fixture.h"

namespace game::kitchens {
namespace {

struct MenuEntry {
  int code;
  int price;
  int firstLevel = 0;
};

// At first-launch values; the sixth kitchen's are set below.
const std::vector<MenuEntry> kMenus[] = {
    {{1, 5}, {2, 8, 3}, {3, 10, 5}, {4, 8, 7}, {5, 10, 8}, {6, 6}},
    {{1, 5}, {2, 5}, {3, 7, 15}, {4, 9, 20}, {5, 5, 13}, {6, 8, 17}, {7, 5, 23}, {8, 10, 26}},
    {{1, 6},
     {2, 10, 34},
     {4, 14, 40},
     {5, 5},
     {6, 10, 33},
     {8, 14, 38},
     {9, 8},
     {10, 11, 54},
     {11, 5, 50},
     {12, 5, 50}},
    {{1, 8, 72},
     {2, 10, 74},
     {3, 13, 76},
     {4, 13, 78},
     {5, 5},
     {6, 8, 63},
     {7, 10, 65},
     {8, 7},
     {9, 11, 67},
     {10, 14, 70}},
    {{1, 7},
     {2, 11, 94},
     {4, 16, 100},
     {5, 7},
     {6, 12, 93},
     {8, 16, 98},
     {9, 8},
     {10, 8},
     {11, 8, 110},
     {12, 8, 116}},
    {{1, 1}, {2, 3}, {4, 5}, {5, 8}, {6, 24}, {8, 56}, {9, 64}, {10, 64}, {11, 128}, {12, 128}},
};

constexpr int kTipForOneDish = 2;

class Menu : public EachKitchenTest {
 protected:
  Menu() {
    int value = 1;
    for (auto key :
         {"PA15_Falafel_Raw_Coin", "PA15_Falafel_breadRaw_Coin", "PA15_Falafel_sausageRaw_Coin",
          "PA15_Shawarma_Raw_Coin", "PA15_Shawarma_ketchupRaw_Coin", "PA15_Shawarma_Carrat_Coin",
          "PA6_PotatoChips_Plate_Coin", "PA15_Baklava_Raw_Coin"}) {
      game.set(key, value);
      value *= 2;
    }
  }

  static const std::vector<MenuEntry>& menu() { return kMenus[GetParam() - 1]; }
};

TEST_P(Menu, EveryDishIsMadeByTapsFliesAsItselfAndIsPaidItsPrice) {
  for (const MenuEntry& entry : menu()) {
    SCOPED_TRACE(entry.code);
    playEquipped(ordering({{entry.code}}));
    makeAndServe(entry.code);
    EXPECT_EQ(progress(), entry.price + kTipForOneDish);

    const Dish& dish = *design().dishWithCode(entry.code);
    EXPECT_EQ(game.all(dish.picture).size(), dish.fliesAsOrderIcon ? 0u : 1u);
    EXPECT_EQ(game.all(design().orderIcon(entry.code)).size(), dish.fliesAsOrderIcon ? 2u : 1u);
    game.wait(0.4);
    EXPECT_FALSE(game.shows(dish.picture));
  }
}

TEST_P(Menu, ABoosterPaysTheSamePriceAndDoubleMoneyDoublesItButNotTheTip) {
  for (const MenuEntry& entry : menu()) {
    giveBoosters(1);
    playEquipped(ordering({{entry.code}}), 1, {.doubleMoney = true});
    game.wait(kUntilOrder);
    game.tap("KD_PA_MagicDish.png");
    EXPECT_EQ(progress(), 2 * entry.price + kTipForOneDish) << entry.code;
  }
}

TEST_P(Menu, TheRecipeBookKnowsFromWhichLevelEachDishCanBeMade) {
  const KitchenDesign& tables = kitchenDesign(GetParam());
  ASSERT_EQ(tables.dishes.size(), menu().size());
  for (const MenuEntry& entry : menu()) {
    EXPECT_EQ(recipeFor(tables, *tables.dishWithCode(entry.code)).firstLevel, entry.firstLevel)
        << entry.code;
  }
}

INSTANTIATE_TEST_SUITE_P(Kitchen, Menu, testing::Range(1, 7), testing::PrintToStringParamName());

using Prices = KitchenTest;

TEST_F(Prices, NaanAndSyrupPayWhatTheyHaveBeenUpgradedBy) {
  const struct {
    int kitchen;
    const char* key;
    int code;
    int price;
  } cases[] = {{2, "PA2_Paner_Naan_Coin", 6, 8}, {5, "PA5_Honey_Coin", 2, 11}};
  for (const auto& one : cases) {
    equip(one.kitchen, 1);
    game.set(one.key, game.get(one.key) + 4);
    play(plainLevel(one.kitchen), ordering({{one.code}}), {.doubleMoney = true});
    makeAndServe(one.code);
    EXPECT_EQ(progress(), 2 * (one.price + 4) + kTipForOneDish) << one.key;
  }
}

}  // namespace
}  // namespace game::kitchens
