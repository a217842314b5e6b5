/*
 * Lays out the item buttons row by row in a scrolling view and keeps their looks up to date.
 * addItem stores item n at index n - 1 of places_, with a null badge if the item is locked at that
 * moment. select goes through showLook to showLevel, and showLook turns back at a locked item,
 * before its missing badge would be used.
 */
#include "upgrades/item_grid.h"

namespace game {
namespace {

constexpr int kColumns = 3;
constexpr float kViewWidth = 455;
constexpr float kContentWidth = 820;
constexpr float kScrollRowMargin = 10;
constexpr Vec2 kGap{55, 40};

// On a button.
constexpr Vec2 kBadgeAt{51, -2};
constexpr Vec2 kShelfAt{229, 9};
constexpr int kBehind = -1;

}  // namespace

// The table is kept by reference and has to outlive the grid. The opening item is noted as
// selected but still has its plain look; a call of select gives it the other one.
ItemGrid::ItemGrid(const UpgradeTable& table, const std::function<void(int item)>& onTap)
    : ScrollView({kViewWidth, table.grid.viewHeight}, Axis::Vertical, Ends::Bounce),
      table_(table),
      selected_(table.openingItem) {
  const GridPlacement& grid = table.grid;
  // This sprite only serves to measure. The first picture's size stands for every tile.
  const Size tile = Sprite(format(table.buttonPictures, 1)).size();
  const float height = static_cast<float>(grid.scrollRows) * (tile.height + kScrollRowMargin);
  setPosition(grid.corner);
  setContentSize({kContentWidth, height});

  const int items = static_cast<int>(table.items.size());
  const float firstColumn = tile.width / 2 + grid.leftMargin;
  Vec2 at{firstColumn, height + grid.firstRowOffset};
  for (int item = 1; item <= items + grid.emptyPlaces; ++item) {
    // The lambda copies onTap, since the constructor's argument may be gone by the time of a tap.
    // Numbers past the last item become plain pictures that take no taps.
    Sprite& picture = item <= items ? addItem(item, at, [onTap, item] { onTap(item); })
                                    : addSprite(content(), format(table.buttonPictures, item), at);
    // Items 1, 4 and 7 start a row, and each carries the shelf for its whole row, drawn behind it.
    if (item % kColumns == 1) addSprite(picture, "MLS_Level_BackPart.png", kShelfAt, kBehind);
    at.x += tile.width + kGap.x;
    if (item % kColumns == 0) at = {firstColumn, at.y - tile.height - kGap.y};
  }
}

Sprite& ItemGrid::addItem(int item, Vec2 at, Callback onTap) {
  Button& button = addButton(content(), "US_Lock_Box.png", at, std::move(onTap));
  // The place has to be stored before showLook, which looks it up by the item's number.
  places_.push_back({&button, nullptr});
  if (!table_.item(item).isLocked()) {
    places_.back().badge = &addSprite(button, "KD_Upgrade_BlueBtn.png", kBadgeAt);
    showLook(item, table_.buttonPictures);
  }
  return button;
}

// Taking the old look off first makes it harmless to select the same item twice. For a locked item
// selected_ still moves, though its picture stays.
void ItemGrid::select(int item) {
  showLook(selected_, table_.buttonPictures);
  selected_ = item;
  showLook(selected_, table_.selectedPictures);
}

void ItemGrid::showLook(int item, const char* pictures) {
  if (isLocked(item)) return;
  place(item).button->setPicture(format(pictures, item));
  showLevel(item);
}

// Levels only rise, so dots are only added.
void ItemGrid::showLevel(int item) {
  Sprite& badge = *place(item).badge;
  // The badge's children are counted as dots, so nothing else may be added to it. With one dot
  // shown and level 3, dots 2 and 3 are added.
  const int shown = static_cast<int>(badge.children().size());
  for (int dot = shown + 1; dot <= table_.item(item).level(); ++dot) {
    addSprite(badge, format("US_Dot_%d.png", dot), badge.size().centre());
  }
}

}  // namespace game
