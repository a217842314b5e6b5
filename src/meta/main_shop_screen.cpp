/*
 * Frames the shop's booster tab and, when given a lesson, lays a highlight and a pointing hand
 * over it. beginLesson() bars the close button through awaitsFreeClaim_. The tab is handed
 * ChangeBGPosition() as its callback, which lifts the bar and moves both marks to the close
 * button. CloseAction() then reports to the host, clears the shared tutorial state and removes the
 * window.
 */
#include "meta/main_shop_screen.h"

#include "app/motions.h"
#include "app/routes.h"
#include "meta/shop_screen_booster.h"

namespace game {
namespace {

constexpr Vec2 kFrameAt{520, 358};
constexpr Vec2 kHeaderAt{297, 627};
constexpr Vec2 kCloseAt{892, 610};
constexpr int kTabOrder = 10000;

// Global orders: the marks lie over the tab, and the header over the marks.
constexpr int kMarksOrder = 1;
constexpr int kHeaderOrder = 10;

constexpr int kHighlightOpacity = 180;
constexpr double kMarksDelay = 0.5;
// The hand stands close to its button here, and at its usual size would hide it.
constexpr float kHandScale = 0.6f;
constexpr float kGrownHandScale = 2 * kHandScale;
constexpr Vec2 kHighlightOnClose{885, 623};
constexpr float kHighlightScaleOnClose = 1.2f;
constexpr Vec2 kHandOnClose{914, 643};
constexpr Vec2 kFingertipOnClose{882, 634};

}  // namespace

MainShopScreen::MainShopScreen(const ShopLesson* lesson)
    : Popup("MainShopScreen", {.zoom = ShopScreen_Booster::kZoom, .stopsEffects = true}) {
  addSprite(content(), "SS_Popup.png", kFrameAt);
  Sprite& header = addSprite(content(), "SS_Item_BtnSelected_2.png", kHeaderAt);
  header.setGlobalOrder(kHeaderOrder);
  popIn(header, 0.3);
  popIn(addButton(content(), "Setting_Close.png", kCloseAt, [this] { CloseAction(); }), 0.6);

  // The marks are made before the tab, whose callback moves them.
  if (lesson) beginLesson(*lesson);
  add(std::make_unique<ShopScreen_Booster>(lesson, [this] { ChangeBGPosition(); }), kTabOrder);
}

void MainShopScreen::beginLesson(const ShopLesson& lesson) {
  awaitsFreeClaim_ = true;
  content().setScale(1);

  highlight_ = &addSprite(content(), "IndicationBG3.png", lesson.highlightAt);
  highlight_->setScale(lesson.highlightScale);
  highlight_->setOpacity(kHighlightOpacity);
  hand_ = &addPointingHand(content(), lesson.handAt);
  hand_->setScale(kHandScale);
  aimHand(*hand_, lesson.fingertipAt);
  if (lesson.handGrows) {
    // The hand waits half a second, then grows from 0.6 to 1.2. Marks that come late appear after
    // the same delay, so such a hand is seen growing.
    hand_->run(sequence({delay(kMarksDelay), easeBackOut(scaleTo(0.2, kGrownHandScale))}));
  }

  for (Sprite* mark : {highlight_, hand_}) {
    mark->setGlobalOrder(kMarksOrder);
    if (!lesson.marksComeLate) continue;
    mark->hide();
    mark->run(sequence({delay(kMarksDelay), engine::show()}));
  }
}

// Needs beginLesson() to have run: without a lesson both marks are null. The hand's scale is set
// again because it may have grown.
void MainShopScreen::ChangeBGPosition() {
  awaitsFreeClaim_ = false;
  highlight_->setPosition(kHighlightOnClose);
  highlight_->setScale(kHighlightScaleOnClose);
  hand_->setPosition(kHandOnClose);
  hand_->setScale(kHandScale);
  aimHand(*hand_, kFingertipOnClose);
}

void MainShopScreen::CloseAction() {
  if (awaitsFreeClaim_) return;
  // The cast gives null for a parent that is no ShopTutorialHost, and the shop then closes without
  // a report.
  auto* host = dynamic_cast<ShopTutorialHost*>(parent());
  // The host is told before the state is reset, so it can still read there which tutorial has
  // ended.
  if (host && state.isShowingIndication != ShopTutorial::None) host->AfterIndication();
  state.isShowingIndication = ShopTutorial::None;
  playSound("PopupCloseSound.wav");
  removeFromParent();
}

}  // namespace game
