// The small popups of the shop: what a booster does, and how a purchase went. They wobble as they
// open and as they close, and their dim covers the shop until they are gone.
#pragma once

#include "meta/boosters.h"

namespace game {

class ShopNotice : public Node {
 public:
  using CloseAction = void (ShopNotice::*)();

  // It opens empty: fill it with one of these two.
  ShopNotice();
  void showInfo(const ShopBooster& booster);
  void showMessage(std::string_view text, CloseAction onOk);

  void PurchaseClose() { close(kCloseSound); }
  void EnoughClose() { close({}); }

 private:
  static constexpr std::string_view kCloseSound = "PopupCloseSound.wav";

  void ItemCloseAction() { close(kCloseSound); }
  void close(std::string_view closeSound);

  Layer& panel_;
  bool isClosing_ = false;
};

}  // namespace game
