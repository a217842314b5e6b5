// All that sets one upgrade tab apart from the other nine. Each restaurant's folder holds its two
// tables.
#pragma once

#include "engine/geometry.h"
#include "upgrades/upgrade_item.h"

namespace game {

enum class UpgradeKind { Ingredients, Equipment };

struct GridPlacement {
  engine::Vec2 corner;  // The bottom left of the view.
  float viewHeight = 370;
  int scrollRows = 4;  // The height of what scrolls, in rows.
  float leftMargin = 15;
  float firstRowOffset = -60;  // From that height to the centre of the first row.
  int emptyPlaces = 0;         // Pictures after the last item that only fill its row.
};

struct UpgradeTable {
  std::string_view className;
  const char* buttonPictures;  // Patterns of the item's number.
  const char* selectedPictures;
  GridPlacement grid;
  int openingItem = 1;
  float nameY = 504;
  bool clearsHubBackground = false;
  std::vector<UpgradeItem> items;

  // Items count from 1.
  const UpgradeItem& item(int number) const { return items.at(number - 1); }
};

// Restaurants count from 1.
const UpgradeTable& upgradeTable(int restaurant, UpgradeKind kind);

extern const UpgradeTable kNoodlesIngredients, kNoodlesEquipment;
extern const UpgradeTable kDovOrirodIngredients, kDovOrirodEquipment;
extern const UpgradeTable kPunjabiTadkaIngredients, kPunjabiTadkaEquipment;
extern const UpgradeTable kZorivOzivivIngredients, kZorivOzivivEquipment;
extern const UpgradeTable kRadazeRovaIngredients, kRadazeRovaEquipment;

}  // namespace game
