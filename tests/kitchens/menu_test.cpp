// Every dish of every kitchen: from which level it can be made, and what it pays.
#include "kitchen_fixture.h"

namespace game::kitchens {
namespace {

// A firstLevel of 0 stands for a dish that no level has to unlock; the recipe book must give the
// same 0.
struct MenuEntry {
  int code;
  int firstLevel = 0;
};

// Each kitchen's dishes, with the first level whose lines may order each. A dish pays what the save
// holds for its parts; the sixth kitchen's, which have no first-launch values, are set below.
const std::vector<MenuEntry> kMenus[] = {
    {{1}, {2, 3}, {3, 5}, {4, 7}, {5, 8}, {6}},
    {{1}, {2}, {3, 15}, {4, 20}, {5, 13}, {6, 17}, {7, 23}, {8, 26}},
    {{1}, {2, 34}, {4, 40}, {5}, {6, 33}, {8, 38}, {9}, {10, 54}, {11, 50}, {12, 50}},
    {{1, 72}, {2, 74}, {3, 76}, {4, 78}, {5}, {6, 63}, {7, 65}, {8}, {9, 67}, {10, 70}},
    {{1}, {2, 94}, {4, 100}, {5}, {6, 93}, {8, 98}, {9}, {10}, {11, 110}, {12, 116}},
    {{1}, {2}, {4}, {5}, {6}, {8}, {9}, {10}, {11}, {12}},
};

// As tipFor(1): a coin for the dish and one more for the customer.
constexpr int kTipForOneDish = 2;

class Menu : public EachKitchenTest {
 protected:
  // The prices are 1, 2, 4 and so on up to 128, so sums of different parts differ: 5 can only be 1
  // + 4. A part left out or swapped for another therefore shows in the total. They are set before
  // play(), which fixes the prices.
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
    EXPECT_EQ(progress(), priceInSave(GetParam(), entry.code) + kTipForOneDish);

    const Dish& dish = *design().dishWithCode(entry.code);
    // Looks while the dish is in the air. One that flies as its order icon shows that icon twice,
    // in the order and in flight, and its own picture not at all; another shows each once. After
    // 0.4 s more the flight is over.
    EXPECT_EQ(game.all(dish.picture).size(), dish.fliesAsOrderIcon ? 0u : 1u);
    EXPECT_EQ(game.all(design().orderIcon(entry.code)).size(), dish.fliesAsOrderIcon ? 2u : 1u);
    game.wait(0.4);
    EXPECT_FALSE(game.shows(dish.picture));
  }
}

TEST_P(Menu, ABoosterPaysTheSamePriceAndDoubleMoneyDoublesItButNotTheTip) {
  for (const MenuEntry& entry : menu()) {
    // Given again for every dish, since the tap below uses one up. No dish is made: the booster
    // serves the order, which has to be on screen first.
    giveBoosters(1);
    playEquipped(ordering({{entry.code}}), 1, {.doubleMoney = true});
    game.wait(kUntilOrder);
    game.tap("KD_PA_MagicDish.png");
    EXPECT_EQ(progress(), 2 * priceInSave(GetParam(), entry.code) + kTipForOneDish) << entry.code;
  }
}

TEST_P(Menu, TheRecipeBookKnowsFromWhichLevelEachDishCanBeMade) {
  const KitchenDesign& tables = kitchenDesign(GetParam());
  // Without equal sizes, a dish missing from the menu above would go unchecked by the loop.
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
  } cases[] = {{2, "PA2_Paner_Naan_Coin", 6}, {5, "PA5_Honey_Coin", 2}};
  for (const auto& one : cases) {
    equip(one.kitchen, 1);
    const int price = priceInSave(one.kitchen, one.code);
    game.set(one.key, game.get(one.key) + 4);
    play(plainLevel(one.kitchen), ordering({{one.code}}), {.doubleMoney = true});
    makeAndServe(one.code);
    // Adds the 4 by hand instead of asking priceInSave() again, which would miss the upgrade too
    // if the recipe book left out the part. A price of 10 gives 2 * 14 + 2 = 30.
    EXPECT_EQ(progress(), 2 * (price + 4) + kTipForOneDish) << one.key;
  }
}

}  // namespace
}  // namespace game::kitchens
