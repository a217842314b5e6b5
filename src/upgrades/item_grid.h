// The left of an upgrade tab: the item buttons, three to a shelf, in a view that scrolls. A badge
// under each button counts the item's level in dots.
#pragma once

#include "app/prelude.h"
#include "upgrades/upgrade_table.h"

namespace game {

class ItemGrid : public ScrollView {
 public:
  ItemGrid(const UpgradeTable& table, const std::function<void(int item)>& onTap);

  int selected() const { return selected_; }
  // Moves the selected look to the item, unless it is locked, and brings its dots up to date.
  void select(int item);
  // As it was when the grid was built.
  bool isLocked(int item) const { return place(item).badge == nullptr; }
  Node& button(int item) { return *place(item).button; }

 private:
  struct Place {
    Button* button;
    Sprite* badge;  // A locked item has none.
  };

  const Place& place(int item) const { return places_.at(item - 1); }
  Sprite& addItem(int item, Vec2 at, Callback onTap);
  void showLook(int item, const char* pictures);
  void showLevel(int item);

  const UpgradeTable& table_;
  std::vector<Place> places_;
  int selected_;
};

}  // namespace game
