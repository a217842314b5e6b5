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
constexpr TextStyle kInfoText{.size = 23, .color = kMessageOrange, .box = {370, 80}};

constexpr Vec2 kMessageAt{566, 416};
constexpr Vec2 kMessageTextAt{566, 440};
constexpr Vec2 kOkAt{566, 315};
constexpr TextStyle kMessageText{.size = 30, .color = kMessageOrange, .box = {344, 160}};

enum class CloseSound { Played, None };

Action noticeWobble() {
  const float narrow = state.Scale_XY;
  return wobble({1.1f * narrow, 0.9f}, {0.9f * narrow, 1.1f}, {narrow, 1});
}

class Notice : public Node {
 public:
  Notice() : panel_(addLayer(*this, 1)) {
    setGlobalOrder(kGlobalOrder);
    addDim(*this, Popup::Look{}.dimOpacity);
    playSound("2_tip_open.wav");
    panel_.run(noticeWobble());
  }

  Layer& panel() { return panel_; }

  void addCloseButton(std::string_view picture, Vec2 at, CloseSound closeSound) {
    addButton(panel_, picture, at, [this, closeSound] {
      if (std::exchange(isClosing_, true)) return;
      if (closeSound == CloseSound::Played) playSound("PopupCloseSound.wav");
      panel_.stopActions();
      panel_.run(sequence({noticeWobble(), call([this] { removeFromParent(); })}));
    });
  }

 private:
  Layer& panel_;
  bool isClosing_ = false;
};

void showMessage(Node& tab, std::string_view text, CloseSound closeSound) {
  Notice& notice = tab.add(std::make_unique<Notice>());
  notice.panel().setScale(0);
  addSprite(notice.panel(), "NotEnoughPopup.png", kMessageAt);
  addLabel(notice.panel(), text, kMessageText, kMessageTextAt);
  notice.addCloseButton("NotEnoughOK.png", kOkAt, closeSound);
}

}  // namespace

void showBoosterInfo(Node& tab, const ShopBooster& booster) {
  Notice& notice = tab.add(std::make_unique<Notice>());
  addSprite(notice.panel(), "SortCoin_Popup.png", kInfoAt);
  addSprite(notice.panel(), format("SS_Icon_Item%d.png", booster.number), kInfoAt);
  addLabel(notice.panel(), booster.infoText, kInfoText, kInfoTextAt);
  addLabel(notice.panel(), booster.infoTitle, kInfoTitle, kInfoTitleAt);
  notice.addCloseButton("Setting_Close.png", kInfoCloseAt, CloseSound::Played);
}

void showPurchase(Node& tab, const ShopBooster& booster) {
  showMessage(tab, booster.purchaseMessage, CloseSound::Played);
}

void showShortfall(Node& tab) {
  showMessage(tab, "You don't have enough Diamond to purchase Boosters", CloseSound::None);
}

}  // namespace game
