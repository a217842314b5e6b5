/*
 * Builds its picture, key count and buttons for the restaurant in state.SelectedLevelScreen, which
 * must therefore be set before construction. Both buttons end by removing the popup: Find at once,
 * after the map has opened a hub, and Close through beginClose.
 */
#include "map/find_key_popup.h"

#include "app/motions.h"
#include "app/restaurants.h"
#include "app/shared_state.h"
#include "map/main_level_screen.h"

namespace game {
namespace {

constexpr Vec2 kPictureAt{510, 399};
constexpr Vec2 kKeysAt{567, 298};
constexpr Vec2 kCloseAt{693, 536};
constexpr Vec2 kFindAt{520, 246};
const TextStyle kKeysStyle{.size = 22, .color = {160, 17, 30}};

}  // namespace

FindKey_Popup::FindKey_Popup(MainLevelScreen& map)
    : Popup("FindKey_Popup", {.zoom = 1.4f}), map_(map) {
  const int index = state.SelectedLevelScreen;
  const std::string keys =
      format("%d/%d", savedInt("TotalKeyCollection"), restaurant(index).keysNeeded());
  // The closing delays reverse the opening order: the picture comes in first at 0.1 and pulses
  // last at 0.3, while the close button comes in last and pulses first.
  pieces_ = {
      {&addSprite(content(), format("FK_Popup_%d.png", index), kPictureAt), 0.1, 0.3},
      {&addLabel(content(), keys, kKeysStyle, kKeysAt), 0.2, 0.2},
      {&addButton(content(), "Setting_Close.png", kCloseAt, [this] { CloseMethod(); }), 0.4, 0.1},
      {&addButton(content(), "FK_Find_Btn.png", kFindAt, [this] { FindKeyMethod(); }), 0.15, 0.25},
  };
  for (const Piece& piece : pieces_) popIn(*piece.node, piece.opensAfter);
}

void FindKey_Popup::FindKeyMethod() {
  // The hub becomes a child of the map, not of this popup, so it stays when the popup goes.
  map_.OpenPopup();
  removeFromParent();
}

void FindKey_Popup::CloseMethod() {
  // Find still leads to the hub meanwhile.
  const Closing closing{.inputLock = 0, .sound = "", .shieldsControls = false};
  if (!beginClose(closing, [this] { removeFromParent(); })) return;
  for (const Piece& piece : pieces_) scaleThrough(*piece.node, piece.pulsesAfter, {1.2f, 1});
}

}  // namespace game
