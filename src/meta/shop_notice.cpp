#include "meta/shop_notice.h"

#include <utility>

#include "app/popup.h"
#include "meta/look.h"

namespace game {
namespace {

constexpr int kGlobalOrder = 20;  // Over the shop's header and a lesson's shade.

constexpr Vec2 kInfoAt{532, 404};
constexpr Vec2 kInfoTitleAt{532, 570};
constexpr Vec2 kInfoTextAt{532, 274};
constexpr Vec2 kInfoCloseAt{735, 545};
constexpr TextStyle kInfoTitle{
    .size = 22, .color = kShopTitleCream, .outline = kMessageOrange, .outlineWidth = 1};
// Within the inset of SS_Booster_Info.png, 350 wide, in at most two lines.
constexpr TextStyle kInfoText{.size = 22, .color = kMessageOrange, .box = {330, 80}};

constexpr Vec2 kMessageAt{566, 416};
constexpr Vec2 kMessageTextAt{566, 440};
constexpr Vec2 kOkAt{566, 315};
constexpr TextStyle kMessageText{.size = 30, .color = kMessageOrange, .box = {344, 160}};

Action noticeWobble() {
  const float narrow = state.Scale_XY;
  return sequence({scaleTo(0.2, 1.1f * narrow, 0.9f), scaleTo(0.2, 0.9f * narrow, 1.1f),
                   scaleTo(0.2, narrow, 1)});
}

}  // namespace

ShopNotice::ShopNotice() : panel_(addLayer(*this, 1)) {
  setGlobalOrder(kGlobalOrder);
  addDim(*this, Popup::Look{}.dimOpacity);
  playSound("2_tip_open.wav");
  panel_.run(noticeWobble());
}

void ShopNotice::showInfo(const ShopBooster& booster) {
  addSprite(panel_, "SortCoin_Popup.png", kInfoAt);
  // The popup's frame is shared with other popups; this adds the stage and the text's inset.
  addSprite(panel_, "SS_Booster_Info.png", kInfoAt);
  addSprite(panel_, format("SS_Icon_Item%d.png", booster.number), kInfoAt);
  addLabel(panel_, booster.infoText, kInfoText, kInfoTextAt);
  addLabel(panel_, booster.infoTitle, kInfoTitle, kInfoTitleAt);
  addButton(panel_, "Setting_Close.png", kInfoCloseAt, [this] { ItemCloseAction(); });
}

void ShopNotice::showMessage(std::string_view text, CloseAction onOk) {
  panel_.setScale(0);
  addSprite(panel_, "NotEnoughPopup.png", kMessageAt);
  addLabel(panel_, text, kMessageText, kMessageTextAt);
  addButton(panel_, "NotEnoughOK.png", kOkAt, [this, onOk] { (this->*onOk)(); });
}

void ShopNotice::close(std::string_view closeSound) {
  // Every tap is heard, though the notice goes once.
  if (!closeSound.empty()) playSound(closeSound);
  if (std::exchange(isClosing_, true)) return;
  panel_.stopActions();
  panel_.run(sequence({noticeWobble(), call([this] { removeFromParent(); })}));
}

}  // namespace game
