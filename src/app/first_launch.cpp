/*
 * Writes the starting values of a new save from constant tables. writeFirstLaunchDefaults walks
 * the gates in order, skips those whose flag is saved, and for the others writes the table and the
 * completion entries before it sets the flag. firstLaunchValue searches the same tables without
 * touching the save. A value added to a table does not reach saves that have passed its gate; for
 * that it needs a new gate.
 */
#include "app/first_launch.h"

#include <span>

#include "app/saved_game.h"

namespace game {
namespace {

// The value is an int throughout, so a false in the tables is 0 and goes out through saveInt like
// the numbers.
struct Default {
  std::string_view key;
  int value;
};

constexpr Default kFirstDefaults[] = {
    {"KeyCollection", 0},
    {"TotalCoin", 200},
    {"TotalRuby", 0},
    {"KD_Level_Open", 1},
    {"TotalKeyCollection", 0},
    {"TotalKeyCollection2", 0},
    {"PA1_Noodles_Bowl", 2},
    {"PA1_Pasta_Bowl", 1},
    {"PA1_Noodles_Stove", 2},
    {"Noodles_Coin", 5},
    {"Egg_Coin", 3},
    {"MeatBall_Coin", 3},
    {"Tomato_Coin", 2},
    {"Broccoli_Coin", 2},
    {"Pasta_Coin", 6},
    {"PastaFryTime", 5},
    {"NoodlesFryTime", 5},
    {"PA2_Phirni_Bowl", 1},
    {"PA2_Phirni_FryTime", 5},
    {"PA2_Chicken_Plates", 1},
    {"PA2_Chicken_Stove", 1},
    {"PA2_Chicken_FryTime", 5},
    {"PA2_PanerTikka_Plates", 1},
    {"PA2_PanerTikka_Stove", 1},
    {"PA2_PanerTikka_FryTime", 5},
    {"PA2_ChickenSoup_Bowl", 1},
    {"PA2_ChickenSoup_FryTime", 5},
    {"PA2_PanerTikka_UnLock", false},
    {"PA2_ChickenSoup_UnLock", false},
    {"PA2_Phirni_Coin", 5},
    {"PA2_Paner_Naan_Coin", 3},
    {"PA2_Chicken_Raw_Coin", 5},
    {"PA2_Kaboos_Raw_Coin", 2},
    {"PA2_Salad_Raw_Coin", 2},
    {"PA2_Chicken_Soup_Raw_Coin", 5},
    {"PA2_PanerTikka_Raw_Coin", 5},
    {"PA2_Carrot_Raw_Coin", 2},
    {"PA2_Mayonis_Raw_Coin", 3},
    {"LoliPopBooster_UnLock", false},
    {"TotalLoliPopBooster", 5},
    {"TotalAddCustomerBooster", 3},
    {"TotalAddTimeBooster", 3},
    {"TotalAddSecondChanceBooster", 3},
    {"TotalInstantCookBooster", 0},
    {"TotalBurnProofBooster", 0},
    {"TotalPaisaDoubleBooster", 0},
    {"TotalInstaServeBooster", 0},
    {"TotalMagicDishBooster", 0},
    {"TotalMagicDishUnLock", false},
    {"BurnProofBoosterUnLock", false},
    {"InstantCookUnLock", false},
    {"InstantServeUnLock", false},
    {"PaisaDoubleUnLock", false},
    {"CV_Chicken_Stove", 1},
    {"CV_Chicken_FryTime", 5},
    {"CV_Nachos_Chatni_UnLock", false},
    {"DCCounter", 0},
    {"DailyRewardDay", 1},
    {"DailyRewardFirstTime", false},
};

constexpr Default kSecondDefaults[] = {
    {"SoudONOFF", 1},
    {"MusicONOFF", 1},
    {"PA4_Churos_Stove", 1},
    {"PA4_Churos_Plate", 1},
    {"PA4_Puff_Oven", 1},
    {"PA4_Puff_Plates", 1},
    {"PA4_Mango_Glass", 1},
    {"PA4_Puff_FryTime", 5},
    {"PA4_Mango_FryTime", 6},
    {"PA4_Churos_FryTime", 5},
    {"PA4_Churos_Raw_Coin", 5},
    {"PA4_Churos_Choclete_Coin", 3},
    {"PA4_Churos_Gems_Coin", 2},
    {"PA4_Mango_Raw_Coin", 8},
    {"PA4_Mango_Cream_Coin", 2},
    {"PA4_Mango_Cherry_Coin", 3},
    {"PA4_Mango_Leaf_Coin", 3},
    {"PA4_Puff_Raw_Coin", 7},
    {"PA4_Puff_White_Coin", 4},
    {"PA4_Puff_Walnet_Coin", 3},
};

constexpr Default kThirdDefaults[] = {
    {"PA5_Cupcake_Bowl", 1},       {"PA5_Cupcake_FryTime", 6},    {"PA5_Bread_Stove", 1},
    {"PA5_Bread_Plates", 1},       {"PA5_Bread_FryTime", 5},      {"PA5_Momos_FryTime", 5},
    {"PA5_Avocado_FryTime", 5},    {"PA5_Momos_Stove", 1},        {"PA5_Momos_Plates", 1},
    {"PA5_Avocado_Bowl", 1},       {"PA5_Cupcake_Glass_Coin", 8}, {"PA5_WhiteCream_Coin", 4},
    {"PA5_Strewberry_Coin", 5},    {"PA5_Bread_Raw_Coin", 7},     {"PA5_Momos_Raw_Coin", 7},
    {"PA5_Avocado_Raw_Coin", 8},   {"PA5_RedChutney_Coin", 5},    {"PA5_Honey_Coin", 2},
    {"PA5_BlackChutney_Coin", 4},  {"PA6_Muthiya_FryTime", 5},    {"PA6_Muthiya_Plates", 1},
    {"PA6_Muthiya_Raw_Coin", 8},   {"PA3_Combine_Stove", 2},      {"PA3_Combinea_Plates", 2},
    {"PA3_Samosa_Plate", 1},       {"PA3_Naan_Raw_Coin", 6},      {"PA3_Kabab_Raw_Coin", 5},
    {"PA3_ButterChicken_Coin", 4}, {"PA3_SarsonSak_Coin", 4},     {"PA3_Rice_Raw_Coin", 5},
    {"PA3_Tomato_Salad_Coin", 4},  {"PA3_Lassi_Glass_Coin", 8},   {"PA3_Mango_Coin", 3},
    {"PA3_Samosa_Raw_Coin", 5},    {"PA3_Samosa_FryTime", 5},     {"PA3_Combine_FryTime", 5},
    {"PA3_Lassi_FryTime", 6},      {"PA3_Lassi_Glass", 1},        {"Second_World_UnLock", false},
};

// One step in setting up a save; the key names the flag that says the step is done.
struct Gate {
  std::string_view key;
  // A view of one of the constant tables, which live as long as the program. Left out, it is empty
  // and the gate writes no defaults.
  std::span<const Default> defaults;
  // Counts the levels, from 1 up, whose completion entries are set to 0: with 10, each sub-level
  // of levels 1 to 10.
  int levelsCleared = 0;
};

// The last three gates have neither table nor levels, so passing them saves just their flags.
constexpr Gate kGates[] = {
    {.key = "FirstTimeLaunchWG", .defaults = kFirstDefaults, .levelsCleared = 10},
    {.key = "FirstTimeLaunchWG2", .defaults = kSecondDefaults},
    {.key = "FirstTimeLaunchWG3", .defaults = kThirdDefaults},
    {.key = "FirstTimeLaunchWG4"},
    {.key = "FirstTimeLaunchWG5"},
    {.key = "FirstTimeLaunchWG6"},
};

}  // namespace

void writeFirstLaunchDefaults() {
  for (const Gate& gate : kGates) {
    if (savedBool(gate.key)) continue;
    // This overwrites whatever the key holds; the gate's flag alone keeps a played save from
    // having TotalCoin put back to 200, for instance.
    for (const auto& [key, value] : gate.defaults) saveInt(key, value);
    for (int level = 1; level <= gate.levelsCleared; ++level) {
      for (int subLevel = 1; subLevel <= kSubLevels; ++subLevel) {
        saveInt(completionKey(level, subLevel), 0);
      }
    }
    // Set after the gate's values, so that a run which stops part-way leaves the gate open and the
    // next launch writes the whole gate again.
    saveBool(gate.key, true);
  }
}

// The gates are searched in order and the first entry with the key wins. PA4_Mango_FryTime is not
// in the first table, so the search goes on to the second and returns 6.
int firstLaunchValue(std::string_view key) {
  for (const Gate& gate : kGates) {
    const auto entry = std::ranges::find(gate.defaults, key, &Default::key);
    if (entry != gate.defaults.end()) return entry->value;
  }
  // Completion entries end up here too, as they are in no table; 0 is also what the first gate
  // writes for them.
  return 0;
}

}  // namespace game
