/*
 * Shows the offer and leads it through two steps on one button. YesAction starts the video,
 * AfterWatchVideo pays and turns that button into the claim, and both ClaimAction and NoAction end
 * in closeAfter. As the gems are already in the wallet by then, leaving by the close button after
 * the video loses nothing.
 */
#include "meta/sort_on_gems_popup.h"

#include "app/motions.h"
#include "app/shared_state.h"
#include "meta/look.h"

namespace game {
namespace {

constexpr int kFreeGems = 5;

constexpr Vec2 kTitleInWindow{204, 385};
constexpr Vec2 kGemsAt{510, 354};
constexpr Vec2 kTextAt{514, 463};
constexpr Vec2 kYesAt{515, 237};
constexpr Vec2 kClaimAt{513, 237};
constexpr Vec2 kCloseAt{700, 522};
constexpr Vec2 kWalletAt{512, 748};
constexpr TextStyle kText{.size = 30, .color = kMessageOrange, .box = {400, 85}};
// In one line the reward's text would touch the frame.
constexpr TextStyle kRewardText{.size = 30, .color = kMessageOrange, .box = {340, 85}};

}  // namespace

SortOnGems_Popup::SortOnGems_Popup()
    : Popup("SortOnGems_Popup", {.zoom = 1.3f}),
      window_(addSprite(content(), "SortCoin_Popup.png", kScreenCentre)),
      gems_(addSprite(content(), "SortGems_Icon.png", kGemsAt)),
      text_(addLabel(content(), "  Watch an ad to get free five Diamonds!", kText, kTextAt)),
      answer_(addButton(content(), "SortGems_Yes.png", kYesAt, [this] { YesAction(); })),
      close_(addButton(content(), "Setting_Close.png", kCloseAt, [this] { NoAction(); })),
      video_(content().add(std::make_unique<RewardedVideo>())) {
  addSprite(window_, "Sort_Gems_Title.png", kTitleInWindow);
  popIn(window_, 0.1);
  gems_.setScale(0);
  // The gems settle at 0.9 of their size, the last scale in the list, after a swell to 1.2.
  scaleThrough(gems_, 0.2, {1.2f, 0.9f});
  popIn(text_, 0.25);
  popIn(answer_, 0.3);
  popIn(close_, 0.3);
}

void SortOnGems_Popup::YesAction() {
  video_.Replace_Video([this] { AfterWatchVideo(); });
}

void SortOnGems_Popup::AfterWatchVideo() {
  state.TotalRuby.add(kFreeGems);
  text_.setStyle(kRewardText);
  text_.setText("Please Collect the Reward");
  answer_.setPicture("SortGems_ClaimBtn.png");
  answer_.setPosition(kClaimAt);
  // This takes the place of the Yes handler, so another tap on the button cannot start a second
  // video.
  answer_.setOnTap([this] { ClaimAction(); });
}

void SortOnGems_Popup::ClaimAction() {
  ParticleEffect& burst = addParticles(content(), "coinCollect.plist", kClaimAt);
  burst.setPicture("US_Upgrade_Diamond.png");
  burst.setScale(0.5f);
  burst.run(moveTo(0.5, kWalletAt));
  // The delay leaves time for the burst: closing takes 0.3 + 0.4 = 0.7 seconds, while the flight
  // to the wallet takes 0.5.
  closeAfter(0.3, {});
}

void SortOnGems_Popup::NoAction() { closeAfter(0.1, "PopupCloseSound.wav"); }

void SortOnGems_Popup::closeAfter(double delaySeconds, std::string_view closeSound) {
  // The window is the last to go, at delaySeconds + 0.2, which leaves 0.2 seconds for its own
  // shrinking. For NoAction that is a start at 0.3 and an end at 0.5.
  const Closing closing{.inputLock = 0, .seconds = delaySeconds + 0.4, .sound = closeSound};
  // When beginClose refuses, nothing more happens, so the parts are not sent off without a closing
  // under way.
  if (!beginClose(closing, [this] { removeFromParent(); })) return;
  popOut(answer_, delaySeconds);
  popOut(close_, delaySeconds);
  popOut(gems_, delaySeconds + 0.1);
  popOut(text_, delaySeconds + 0.1);
  popOut(window_, delaySeconds + 0.2);
}

}  // namespace game
