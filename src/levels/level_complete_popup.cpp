/*
 * Records the win, then shows its rewards and the ways on. stage() pops a part in and notes in
 * closingDelays_ how long it takes to shrink, which CloseMethod() plays back. The video button
 * leads to doubleCoins(), which credits the bonus at once and leaves a timer to count the label up
 * through state.CurrentViewCoin. Continue and close both end in ReplaceLevelScreen.
 */
#include "levels/level_complete_popup.h"

#include "app/level_data.h"
#include "app/motions.h"
#include "app/obj_class.h"
#include "app/routes.h"
#include "app/shared_state.h"
#include "levels/win_record.h"

namespace game {

struct LevelComplete_Popup::Reward {
  std::string_view icon;
  Vec2 at;
  Vec2 amountOnIcon;
  float tilt;
  double popsAgainAfter;
};

namespace {

constexpr Popup::Look kLook{.zoom = 1.45f, .stopsEffects = true};
constexpr Vec2 kLowered{0, -30};
constexpr Vec2 kPanelAt{491, 409};
constexpr Vec2 kBannerOnPanel{206, 384};
constexpr Vec2 kTitleAt{494, 529};
constexpr Vec2 kRewardsAt{491, 496};
constexpr Vec2 kContinueAt{412, 265};
constexpr Vec2 kContinueAloneAt{481, 263};
constexpr Vec2 kCloseAt{652, 566};
constexpr Vec2 kWatchFrom{512, 272};
constexpr Vec2 kWatchAt{564, 272};
constexpr TextStyle kAmountStyle{
    .size = 25, .color = {255, 251, 196}, .outline = {231, 112, 63}, .outlineWidth = 2};
constexpr float kAmountRoom = 66;

constexpr double kInterstitialDelay = 0.5;
constexpr double kSecondsPerCoin = 0.002;
constexpr std::string_view kCountUp = "UpdateCoinMethod";

std::string times(int amount) { return format("X %d", amount); }

}  // namespace

LevelComplete_Popup::LevelComplete_Popup() : Popup("LevelComplete_Popup", kLook) {
  // The second pops run from left to right, 0.1 seconds apart: gem at 0.7, coins at 0.8, key at
  // 0.9.
  static constexpr Reward kGem{"LCS_Diamound_Icon.png", {417, 409}, {66, 36}, -10, 0.7};
  static constexpr Reward kCoins{"LCS_Coin_Icon.png", {499, 416}, {56, 33}, 0, 0.8};
  static constexpr Reward kKey{"LCS_Cap_Icon.png", {578, 409}, {65, 42}, 10, 0.9};

  const bool hasKey = selectedLevelData().hasKey;
  state.isLevelCompleted = true;
  recordWin(state.SelectedLevel, state.SelectedSubLevel, state.CurrentViewCoin, hasKey);
  if (countWinForAds()) scheduleOnce("CallFullAds", kInterstitialDelay, ObjClass::ShowadmobFullAd);

  content().setPosition(kLowered);
  addHeadings();
  addReward(kGem, kGemsForWin);
  addReward(kKey, hasKey ? 1 : 0);
  // Only this label is kept, as its number alone changes later.
  coins_ = &addReward(kCoins, state.CurrentViewCoin);
  addButtons();
  video_ = &content().add(std::make_unique<RewardedVideo>());
}

void LevelComplete_Popup::addHeadings() {
  Sprite& panel = addSprite(content(), "LCS_Popup.png", kPanelAt);
  addSprite(panel, "LCS_Text.png", kBannerOnPanel);
  stage(panel, 0.05, 0.3);
  const std::string title = format("Level %d-%d", state.SelectedLevel, state.SelectedSubLevel);
  stage(addLabel(content(), title, {.size = 30, .color = {223, 104, 39}}, kTitleAt), 0.2, 0.1);
  stage(addLabel(content(), "Rewards:", {.size = 25, .color = {104, 34, 34}}, kRewardsAt), 0.25,
        0.05);
}

Label& LevelComplete_Popup::addReward(const Reward& reward, int amount) {
  Sprite& icon = addSprite(content(), reward.icon, reward.at);
  stage(icon, 0.25, 0.05);
  popIn(icon, reward.popsAgainAfter);
  Label& label = addLabel(icon, times(amount), kAmountStyle, reward.amountOnIcon);
  label.setRotation(reward.tilt);
  fitInto(label, kAmountRoom);
  return label;
}

void LevelComplete_Popup::addButtons() {
  continue_ = &addButton(content(), "LCS_GreatBtn.png", kContinueAt, [this] { ContinueMethod(); });
  stage(*continue_, 1.9, 0.2);
  stage(addButton(content(), "Setting_Close.png", kCloseAt, [this] { CloseMethod(); }), 0.15, 0.15);
  watch_ = &addButton(content(), "LCS_VideoBtn.png", kWatchFrom,
                      [this] { video_->Replace_Video([this] { doubleCoins(); }); });
  stage(*watch_, 0.3, 0.1);
  // The slide ends after 0.5 + 0.7 = 1.2 seconds, before the Continue button pops in beside it at
  // 1.9.
  watch_->run(sequence({delay(0.5), moveTo(0.7, kWatchAt)}));
}

void LevelComplete_Popup::stage(Node& part, double opensAfter, double closesAfter) {
  popIn(part, opensAfter);
  closingDelays_.emplace_back(&part, closesAfter);
}

void LevelComplete_Popup::doubleCoins() {
  // Copied before the count starts: CurrentViewCoin grows with each tick, so a target worked out
  // from it later would keep moving away.
  const int coins = state.CurrentViewCoin;
  state.TotalCoin.add(coins);
  // Shrunk instead of removed, because closingDelays_ still points to the button and CloseMethod()
  // goes through that list.
  watch_->setScale(0);
  continue_->setPosition(kContinueAloneAt);
  // With 120 coins the target is 240, reached in 120 ticks of one coin each.
  scheduleEvery(kCountUp, kSecondsPerCoin,
                [this, coins] { UpdateCoinMethod(cappedSum(coins, coins)); });
}

void LevelComplete_Popup::UpdateCoinMethod(int target) {
  if (state.CurrentViewCoin < target) {
    coins_->setText(times(++state.CurrentViewCoin));
    // Fitted again on each tick, since the text widens when a digit is added, as from 99 to 100.
    fitInto(*coins_, kAmountRoom);
  } else {
    unschedule(kCountUp);
  }
}

void LevelComplete_Popup::ContinueMethod() {
  Touch_Disable();
  pressFeedback(*continue_, ReplaceLevelScreen);
}

void LevelComplete_Popup::CloseMethod() {
  beginClose({.inputLock = 0.25, .seconds = 0.3, .shieldsControls = false}, ReplaceLevelScreen);
  // The longest of these times is the panel's 0.3 seconds, equal to the close itself, so no part
  // is still shrinking when the screen changes.
  for (const auto& [part, seconds] : closingDelays_) scaleThrough(*part, seconds, {0});
}

}  // namespace game
