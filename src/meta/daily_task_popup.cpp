/*
 * Shows the day's task panels and keeps the claims bar and the gift in step with them. A tap
 * reaches ButtonAction(), which claims a reached task or asks for a video whose callback swaps the
 * task; both then call InitObject(). That method counts the claims afresh from the panels' stages,
 * so no separate counter can drift. A saved flag, set when the gift is opened, keeps it from being
 * offered again.
 */
#include "meta/daily_task_popup.h"

#include "app/motions.h"
#include "app/routes.h"
#include "meta/look.h"

namespace game {
namespace {

constexpr Vec2 kContentShift{0, -50};
constexpr Vec2 kWindowAt{503, 453};
constexpr Vec2 kTitleInWindow{300, 313};
constexpr Vec2 kClaimsBarAt{518, 311};
constexpr Vec2 kMarkersAt[] = {{402, 311}, {594, 311}};
constexpr Vec2 kGiftAt{724, 314};
constexpr Vec2 kCloseAt{779, 565};
// Indexed by the number of claims, from 0 to 3, hence one entry more than there are tasks.
constexpr float kClaimsPercent[kTasksADay + 1] = {0, 33.33f, 66.66f, 100};

constexpr int kButtonOrder = 1;  // Over the panels.
constexpr int kVideoOrder = 3;   // Over the content: no tap may redirect or drop a pending swap.
constexpr int kRewardScreenOrder = 1000000;

constexpr std::string_view kGiftOpenedKey = "GiftBoxOpen";
constexpr std::string_view kPulse = "pulse";

}  // namespace

DailyTask_Popup::DailyTask_Popup()
    : Popup("DailyTask_Popup", {.zoom = 1.4f}),
      window_(addSprite(content(), "DailyTask_Popup.png", kWindowAt)),
      claimsBar_(addBarOn(addSprite(content(), "DT_MainProgressBG.png", kClaimsBarAt),
                          "DT_MainProgress.png")),
      gift_(addButton(
          content(), "DT_Gift_2.png", kGiftAt, [this] { OpenGiftBoxScreen(); }, kButtonOrder)),
      video_(add(std::make_unique<RewardedVideo>(), kVideoOrder)) {
  // Customers are counted whatever today's tasks are, in case a swap brings that task.
  taskFlag(DailyTask::Customers) = true;

  content().setPosition(kContentShift);
  addLabel(window_, "Daily Task", {.size = 45}, kTitleInWindow);
  easeIn(window_, 0.1);

  // The gift starts disabled; the InitObject() call that ends this constructor may enable it, so
  // it must come later.
  gift_.setEnabled(false);
  Button& close = addButton(
      content(), "Setting_Close.png", kCloseAt, [this] { CloseMethod(); }, kButtonOrder);
  trimmings_ = {claimsBar_.parent(), &gift_, &close};
  for (const Vec2 at : kMarkersAt) trimmings_.push_back(&addSprite(content(), "DT_POnt_1.png", at));
  for (Node* part : trimmings_) popIn(*part, 0.15);

  for (int slot = 1; slot <= kTasksADay; ++slot) {
    // The panel is looked up at the time of the tap. A reference taken here could dangle, as the
    // vector may move its panels while it grows.
    tasks_.emplace_back(content(), slot, [this, slot] { ButtonAction(tasks_[slot - 1]); });
  }
  InitObject();
}

// The bar runs up from one claim fewer: 2 claims move it from 33.33 to 66.66, and 0 claims keep it
// at 0. Its old action is stopped first, or two would set the bar at once.
void DailyTask_Popup::InitObject() {
  for (TaskPanel& task : tasks_) task.refresh();
  const auto claims = std::ranges::count(tasks_, TaskPanel::Stage::Claimed, &TaskPanel::stage);
  claimsBar_.stopActions();
  claimsBar_.run(
      progressFromTo(0.5, kClaimsPercent[claims > 0 ? claims - 1 : 0], kClaimsPercent[claims]));
  // The isEnabled() test keeps a repeated refresh from starting a second pulse on a gift already
  // on offer.
  if (claims == kTasksADay && !savedBool(kGiftOpenedKey) && !gift_.isEnabled()) offerGift();
}

void DailyTask_Popup::offerGift() {
  gift_.setPicture("DT_Gift_1.png");
  gift_.setEnabled(true);
  gift_.run(forever(sequence({scaleTo(0.1, 0.9f), scaleTo(0.1, 1)})), kPulse);
}

void DailyTask_Popup::ButtonAction(TaskPanel& task) {
  if (task.stage() == TaskPanel::Stage::Reached) {
    task.claim();
    InitObject();
    return;
  }
  // The callback holds a reference to the panel, which stays good because tasks_ does not grow
  // after the constructor.
  video_.Replace_Video([this, &task] {
    task.ArrayCheckerMethod();
    InitObject();
  });
}

void DailyTask_Popup::OpenGiftBoxScreen() {
  // Saved before the reward screen is added, so leaving the game during that screen does not bring
  // the gift back.
  saveBool(kGiftOpenedKey, true);
  gift_.setEnabled(false);
  gift_.stopAction(kPulse);
  add(routes.rewardScreen(), kRewardScreenOrder);
}

void DailyTask_Popup::CloseMethod() {
  if (!beginClose({.inputLock = 0, .seconds = 0.6}, [this] { removeFromParent(); })) return;
  // The pulse sets the gift's scale without end and would fight the popOut() below.
  gift_.stopAction(kPulse);
  for (TaskPanel& task : tasks_) task.shrinkAway();
  for (Node* part : trimmings_) popOut(*part, 0.4);
}

}  // namespace game
