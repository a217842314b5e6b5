// The booster shop's window, around its one tab. During a lesson it points at the free booster and
// stays open until that is claimed; closing then tells a parent that is a ShopTutorialHost.
#pragma once

#include "app/popup.h"
#include "meta/shop_lesson.h"

namespace game {

class MainShopScreen : public Popup {
 public:
  MainShopScreen() : MainShopScreen(pendingShopLesson()) {}

 private:
  explicit MainShopScreen(const ShopLesson* lesson);

  void beginLesson(const ShopLesson& lesson);
  void ChangeBGPosition();
  void CloseAction();

  bool awaitsFreeClaim_ = false;
  // Only during a lesson.
  Sprite* highlight_ = nullptr;
  Sprite* hand_ = nullptr;
};

}  // namespace game
