// What the two upgrade tabs of "Noodles & Pastas" sell.
#include "upgrades/upgrade_table.h"

namespace game {

using enum Unit;

// An item's place in the list is its number, counted from 1, and fills the %d in the picture
// names: Noodles Raw is 1, Pasta Raw is 6. Each ladder needs one value more than there are prices.
// The level is 3 less the steps left, so Noodles Raw, with a single step, starts at level 2, while
// Pasta Raw starts at 1.
const UpgradeTable kNoodlesIngredients{
    .className = "PlayArea_1_Upgrade_1",
    .buttonPictures = "PA1_Item_%d.png",
    .selectedPictures = "PA1_Item_Selected_%d.png",
    .grid = {.corner = {180, 95},
             .viewHeight = 435,
             .scrollRows = 3,
             .leftMargin = 20,
             .firstRowOffset = -20},
    .clearsHubBackground = true,
    .items = {
        {.name = "Noodles Raw", .ladders = {{Coins, "Noodles_Coin", {5, 7}}}, .prices = {200}},
        {.name = "Meat Patty",
         .ladders = {{Coins, "MeatBall_Coin", {3, 5}}},
         .prices = {500},
         .lock = UpgradeLock{"PA1_MeatBall_UnLock", 7}},
        {.name = "Eggs",
         .ladders = {{Coins, "Egg_Coin", {3, 5}}},
         .prices = {500},
         .lock = UpgradeLock{"PA1_Egg_UnLock", 3}},
        {.name = "Tomatoes",
         .ladders = {{Coins, "Tomato_Coin", {2, 3}}},
         .prices = {800},
         .lock = UpgradeLock{"PA1_Tomato_UnLock", 5}},
        {.name = "Broccoli",
         .ladders = {{Coins, "Broccoli_Coin", {2, 3}}},
         .prices = {500},
         .lock = UpgradeLock{"PA1_Broccoli_UnLock", 8}},
        {.name = "Pasta Raw", .ladders = {{Coins, "Pasta_Coin", {6, 8, 9}}}, .prices = {500, 900}},
    }};

// One payment moves all of an item's ladders: 400 coins take the Noodle Fry Pan from 2 to 4 stoves
// and from 5 to 3 seconds together. Its rung is read from the first ladder, the default. The three
// items fill a single row, and the positive firstRowOffset puts that row above the top of the
// one-row content, where a negative one puts it below.
const UpgradeTable kNoodlesEquipment{
    .className = "PlayArea_1_Upgrade_2",
    .buttonPictures = "PA1_Item_1_%d.png",
    .selectedPictures = "PA1_Item_Selected_1_%d.png",
    .grid = {.corner = {179, 94},
             .viewHeight = 435,
             .scrollRows = 1,
             .leftMargin = 20,
             .firstRowOffset = 250},
    .clearsHubBackground = true,
    .items = {
        {.name = "Noodle Fry Pan",
         .ladders = {{Stoves, "PA1_Noodles_Stove", {2, 4}}, {Seconds, "NoodlesFryTime", {5, 3}}},
         .prices = {400}},
        {.name = "Noodles Dish",
         .ladders = {{Plates, "PA1_Noodles_Bowl", {2, 4}}},
         .prices = {300}},
        {.name = "Pasta Fry Pan",
         .ladders = {{Plates, "PA1_Pasta_Bowl", {1, 2, 3}}, {Seconds, "PastaFryTime", {5, 4, 3}}},
         .prices = {600, 1200}},
    }};

}  // namespace game
