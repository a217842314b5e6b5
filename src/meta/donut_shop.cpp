/*
 * Hands out donuts by two ways, a claim bound to the cooldown and a video that leaves the cooldown
 * alone. scheduleMethod() checks the cooldown each second and switches the claim button and the
 * countdown text, until the claim is due. Both ways end in grantDonuts(), which pays, plays the
 * flight and sets CloseMethod() to run by itself. A claim turns touches off, and the end of the
 * close turns them on again.
 */
#include "meta/donut_shop.h"

#include "app/motions.h"
#include "app/shared_state.h"
#include "meta/donut_cooldown.h"
#include "meta/look.h"

namespace game {
namespace {

constexpr int kDonuts = 3;
constexpr double kCloseAfterGrant = 1.4;
constexpr int kCountdownFrom = 59;  // Minutes and seconds alike.
constexpr std::string_view kCountdownTimer = "scheduleMethod";

constexpr Vec2 kCloseAt{174, 550};
constexpr Vec2 kVideoTextAt{413, 400};
constexpr Vec2 kCountdownAt{615, 395};
constexpr Vec2 kWatchAt{416, 285};
constexpr Vec2 kClaimAt{615, 285};

// The donuts fly towards their button on the map.
constexpr Vec2 kClaimFlightFrom{627, 334};
constexpr Vec2 kClaimFlightTo{40, 725};
constexpr Vec2 kVideoFlightFrom{386, 334};
constexpr Vec2 kVideoFlightTo{40, 705};
constexpr Vec2 kFlagOnlyVideoFlightTo{40, 725};
constexpr float kFlightHeight = 100;

}  // namespace

Donut_Shop::Donut_Shop()
    : Popup("Donut_Shop", {.zoom = 1.3f}),
      window_(addSprite(content(), "Donut_Shop_Popup.png", kScreenCentre)),
      close_(addButton(content(), "Setting_Close.png", kCloseAt, [this] { CloseMethod(); })),
      watch_(
          addButton(content(), "Donut_Popup_VideoBtn.png", kWatchAt, [this] { Replace_Video(); })),
      claim_(addButton(content(), "Donut_Popup_Claim.png", kClaimAt, [this] { UpgradeBtnCall(); })),
      videoText_(addLabel(content(), "Watch Video \n     to get",
                          {.size = 25, .color = kMessageOrange}, kVideoTextAt)),
      countdown_(addLabel(content(), "", {.size = 21, .color = kMessageOrange}, kCountdownAt)),
      video_(content().add(std::make_unique<RewardedVideo>())) {
  // The parts follow each other by a tenth of a second, from 0.1 for the window to 0.6 for the
  // claim button.
  double wait = 0;
  for (Node* part : std::initializer_list<Node*>{&window_, &close_, &videoText_, &countdown_,
                                                 &watch_, &claim_}) {
    easeIn(*part, wait += 0.1);
  }
  // The timer must be set before the direct call, which fills the text at once and, if the claim
  // is due, removes the timer. The other way round, the timer would be set after its removal and
  // run on.
  scheduleEvery(kCountdownTimer, 1, [this] { scheduleMethod(); });
  scheduleMethod();
}

void Donut_Shop::scheduleMethod() {
  const auto elapsed = CalcDiff();
  claim_.setEnabled(!elapsed);
  if (elapsed) {
    // Minutes and seconds are each counted down from 59: right after a claim this reads 59:59, and
    // 125 seconds later, 2 minutes and 5 seconds, it reads 57:54.
    countdown_.setText(format("Come back after \n     %d:%d mins", kCountdownFrom - *elapsed / 60,
                              kCountdownFrom - *elapsed % 60));
  } else {
    countdown_.setText("Collect \n Reward");
    unschedule(kCountdownTimer);
  }
}

// Touches go off first, so a second tap cannot claim again before the popup has closed.
void Donut_Shop::UpgradeBtnCall() {
  Touch_Disable();
  startDonutCooldown();
  grantDonuts(kClaimFlightFrom, kClaimFlightTo);
}

void Donut_Shop::Replace_Video() {
  video_.Replace_Video([this] {
    // Asked when the video's callback runs, as how the video ended is not known at the time of the
    // tap.
    grantDonuts(kVideoFlightFrom,
                video_.endedByFlagAlone() ? kFlagOnlyVideoFlightTo : kVideoFlightTo);
  });
}

void Donut_Shop::grantDonuts(Vec2 from, Vec2 to) {
  // The payment comes before the flight, which is mere show: closing early loses no donuts.
  state.TotalCandyBooster.add(kDonuts);
  // The popup would be gone before another video had finished, and could not pay for it.
  watch_.setEnabled(false);
  for (int i = 0; i < kDonuts; ++i) {
    Sprite& donut = addSprite(content(), "PA_Temp_CandyIcon.png", from);
    donut.hide();
    // The delays are 0.5, 0.8 and 1.1 seconds, so the last donut lands at 1.6. The close begins at
    // 1.4 and takes 0.7, which leaves it time to land.
    donut.run(sequence(
        {delay(0.5 + 0.3 * i), engine::show(), jumpTo(0.5, to, kFlightHeight), removeSelf()}));
  }
  // If the player has already begun to close, beginClose() turns this second call away.
  after(kCloseAfterGrant, [this] { CloseMethod(); });
}

void Donut_Shop::CloseMethod() {
  const auto leave = [this] {
    Touch_Enable();
    removeFromParent();
  };
  // Each further tap on the close is heard as the first, while the other buttons stay shielded.
  if (!beginClose({.inputLock = 0, .seconds = 0.7, .unshielded = &close_}, leave)) return;
  // The small parts go first and the window among the last, so none is left hanging without its
  // background.
  popOut(watch_, 0.1);
  popOut(claim_, 0.2);
  popOut(videoText_, 0.3);
  popOut(countdown_, 0.4);
  popOut(close_, 0.5);
  popOut(window_, 0.5);
}

}  // namespace game
