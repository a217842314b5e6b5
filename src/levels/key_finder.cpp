/*
 * Shows how many keys are held out of those a gift needs. Both buttons close the popup through
 * OpenKeyPopupClose(); Find also runs the callback at once, while the popup is still shrinking.
 */
#include "levels/key_finder.h"

#include "app/popup.h"
#include "levels/level_progress.h"

namespace game {
namespace {

constexpr int kDimOpacity = 200;
constexpr double kShrinkSeconds = 0.2;
constexpr Vec2 kCountOnPanel{314, 186};
constexpr Vec2 kFindAt{512, 278};
constexpr Vec2 kCloseAt{720, 492};

}  // namespace

KeyFinder::KeyFinder(Callback onFind) {
  addDim(*this, kDimOpacity);
  Sprite& panel = addSprite(*this, "MLS_KeyFinder_Popup.png", kScreenCentre);
  addLabel(panel, format("%d/%d", keysHeld(), kKeysForGift), {.size = 25, .color = {103, 49, 31}},
           kCountOnPanel);
  find_ = &addButton(*this, "FK_Find_Btn.png", kFindAt, [this, onFind = std::move(onFind)] {
    OpenKeyPopupClose();
    onFind();
  });
  close_ = &addButton(*this, "Setting_Close.png", kCloseAt, [this] { OpenKeyPopupClose(); });
}

void KeyFinder::OpenKeyPopupClose() {
  // Both buttons go dead first, since a second tap during the 0.2-second shrink would start
  // another close.
  find_->setEnabled(false);
  close_->setEnabled(false);
  run(sequence({scaleTo(kShrinkSeconds, 0), removeSelf()}));
}

}  // namespace game
