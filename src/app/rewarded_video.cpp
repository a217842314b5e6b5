/*
 * Asks for a video, then polls the shared state each frame until the video ends or the timeout
 * fires. A start only hides the overlay and stops the timeout; polling goes on, as the reward is
 * still due. Both endings pass through finish(), which stops both schedules and resets both flags.
 */
#include "app/rewarded_video.h"

#include <utility>

#include "app/obj_class.h"
#include "app/popup.h"
#include "app/shared_state.h"
#include "engine/message_box.h"

namespace game {
namespace {

constexpr int kDimOpacity = 180;
constexpr double kTimeout = 10;
constexpr std::string_view kPoll = "poll";
constexpr std::string_view kTimeoutTimer = "Video_NotAvailable";

}  // namespace

RewardedVideo::RewardedVideo() {
  addDim(*this, kDimOpacity);
  addSprite(*this, "LF_loading.png", kScreenCentre).run(forever(rotateBy(2, 720)));
  hide();
}

void RewardedVideo::Replace_Video(Callback grant) {
  grant_ = std::move(grant);
  // A true left from an earlier video would pay the grant on the first poll.
  state.isVideoRunning = false;
  ObjClass::rewardAd();
  show();
  scheduleEveryFrame(kPoll, [this] { update(); });
  scheduleOnce(kTimeoutTimer, kTimeout, [this] { Video_NotAvailable(); });
}

void RewardedVideo::update() {
  if (state.isVideoRunning || state.isVideoFlag == VideoFlag::Finished) {
    // Read before finish() clears the flag.
    endedByFlagAlone_ = !state.isVideoRunning;
    finish();
    // The member is emptied before the call, so a grant that asks for another video keeps its new
    // callback.
    std::exchange(grant_, nullptr)();
  } else if (state.isVideoFlag == VideoFlag::Started && isVisible()) {
    state.isVideoFlag = VideoFlag::Idle;
    hide();
    unschedule(kTimeoutTimer);
  }
}

void RewardedVideo::Video_NotAvailable() {
  finish();
  showMessageBox("Something went wrong. Please try again or Check internet.", "Ads");
}

void RewardedVideo::finish() {
  hide();
  unschedule(kPoll);
  unschedule(kTimeoutTimer);
  state.isVideoFlag = VideoFlag::Idle;
  state.isVideoRunning = false;
}

}  // namespace game
