// What the two upgrade tabs of "Punjabi Tadka" sell.
#include "upgrades/upgrade_table.h"

namespace game {

using enum Unit;

// Grid fields that are not named here keep the defaults of their type. Naan Raw goes from 6 to 8
// for 1200 coins and from 8 to 10 for 3700. The lock levels need not rise along the list: Pulav
// opens at 33, before Butter Chicken at 34 and Sarson Da Saag at 40. With seven items, Mango Cubes
// starts a third row alone.
const UpgradeTable kPunjabiTadkaIngredients{
    .className = "PlayArea_3_Upgrade_1",
    .buttonPictures = "PA3_Item_%d.png",
    .selectedPictures = "PA3_Item_Selected_%d.png",
    .grid = {.corner = {183, 167}, .firstRowOffset = -70},
    .items = {
        {.name = "Naan Raw",
         .ladders = {{Coins, "PA3_Naan_Raw_Coin", {6, 8, 10}}},
         .prices = {1200, 3700}},
        {.name = "Seekh Kebab Raw",
         .ladders = {{Coins, "PA3_Kabab_Raw_Coin", {5, 7, 9}}},
         .prices = {2000, 4000}},
        {.name = "Butter Chicken",
         .ladders = {{Coins, "PA3_ButterChicken_Coin", {4, 6, 8}}},
         .prices = {1300, 3700},
         .lock = UpgradeLock{"PA3_ButterChicken_UnLock", 34}},
        {.name = "Sarson Da Saag",
         .ladders = {{Coins, "PA3_SarsonSak_Coin", {4, 6, 8}}},
         .prices = {1500, 3000},
         .lock = UpgradeLock{"PA3_SarsonSak_UnLock", 40}},
        {.name = "Pulav",
         .ladders = {{Coins, "PA3_Rice_Raw_Coin", {5, 7, 9}}},
         .prices = {1800, 3000},
         .lock = UpgradeLock{"PA3_Rice_UnLock", 33}},
        {.name = "Salad",
         .ladders = {{Coins, "PA3_Tomato_Salad_Coin", {4, 6, 8}}},
         .prices = {1500, 3700},
         .lock = UpgradeLock{"PA3_TomatoSalad_UnLock", 38}},
        {.name = "Mango Cubes",
         .ladders = {{Coins, "PA3_Mango_Coin", {3, 5, 7}}},
         .prices = {500, 1000},
         .lock = UpgradeLock{"PA3_Mango_UnLock", 54}},
    }};

// The Lassi Pot tells its rung by its second ladder, the seconds: a saved 4 is rung 1, so the next
// step costs 7000 and writes 12 coins and 3 seconds. The ladder that tells the rung must not
// repeat a value, since the search stops at the first match. The Samosa Fry Pan and the Samosa
// Plate share one lock key and so open together, but each has its own ladders and is paid for
// separately.
const UpgradeTable kPunjabiTadkaEquipment{
    .className = "PlayArea_3_Upgrade_2",
    .buttonPictures = "PA1_Item_3_%d.png",
    .selectedPictures = "PA1_Item_Selected_3_%d.png",
    .grid = {.corner = {182, 163}},
    .items = {
        {.name = "Tandoor",
         .ladders = {{Seconds, "PA3_Combine_FryTime", {5, 4, 3}},
                     {Stoves, "PA3_Combine_Stove", {2, 3, 4}}},
         .prices = {3700, 7500}},
        {.name = "Plates",
         .ladders = {{Plates, "PA3_Combinea_Plates", {2, 3, 4}}},
         .prices = {2700, 7500}},
        {.name = "Lassi Pot",
         .ladders = {{Coins, "PA3_Lassi_Glass_Coin", {8, 10, 12}},
                     {Seconds, "PA3_Lassi_FryTime", {6, 4, 3}}},
         .prices = {2000, 7000},
         .rungLadder = 1},
        {.name = "Lassi Glass",
         .ladders = {{Plates, "PA3_Lassi_Glass", {1, 2, 3}}},
         .prices = {2100, 4500}},
        {.name = "Samosa Fry Pan",
         .ladders = {{Seconds, "PA3_Samosa_FryTime", {5, 4, 3}},
                     {Coins, "PA3_Samosa_Raw_Coin", {5, 7, 9}}},
         .prices = {1500, 2700},
         .lock = UpgradeLock{"PA3_Samosa_UnLock", 50}},
        {.name = "Samosa Plate",
         .ladders = {{Plates, "PA3_Samosa_Plate", {1, 2, 3}}},
         .prices = {2200, 6000},
         .lock = UpgradeLock{"PA3_Samosa_UnLock", 50}},
    }};

}  // namespace game
