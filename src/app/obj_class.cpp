/*
 * Passes requests on to the video ads and the host, and turns the ads' callbacks into flags in the
 * shared state. A request to show an ad returns no outcome; that arrives through videoStarted and
 * videoFinished, once ShowBannerAds has registered the listener.
 */
#include "app/obj_class.h"

#include "app/shared_state.h"

namespace game {
namespace {

constexpr std::string_view AppActivityClassName = "brackmoor/AppActivity";
// A JNI signature: one Java string in, nothing out.
constexpr std::string_view kTakesText = "(Ljava/lang/String;)V";
constexpr std::string_view kScreenShot = "ScreenShot.png";
constexpr std::string_view kLogTag = "ObjClass";

Host& host() { return director().ports().host; }

void showIfReady(std::string_view placement) {
  VideoAds& ads = director().ports().ads;
  // With no ad ready the request is dropped, and no flag changes here to tell the caller.
  if (ads.isReady(placement)) ads.show(placement);
}

bool isRewarded(std::string_view placement) {
  return placement == VideoAds::kRewarded || placement == "Rewarded_iOS";
}

}  // namespace

void ObjClass::rewardAd() { showIfReady(VideoAds::kRewarded); }
void ObjClass::ShowadmobFullAd() { showIfReady(VideoAds::kInterstitial); }

void ObjClass::ShowBannerAds() {
  // Static, so that the listener outlives the scenes and repeated calls register the same object.
  static ObjClass listener;
  director().ports().ads.setListener(listener);
}

void ObjClass::exitGame() { host().callStatic(AppActivityClassName, "exitpopup", "()V", ""); }

void ObjClass::SaveMyPhoto() {
  // Hands over just the file's name; CaptureScreen writes the picture under that name in the
  // writable folder.
  host().callStatic(AppActivityClassName, "SaveImageAndroidJNI", kTakesText, kScreenShot);
}

void ObjClass::ShareMyImage() {
  host().log(kLogTag, "Share Image Android JNI");
  host().log(kLogTag, "Share Image Android");
  host().callStatic(AppActivityClassName, "ShareImageAndroidJNI", kTakesText, kScreenShot);
}

void ObjClass::CaptureScreen() {
  const std::filesystem::path file = host().writableFolder() / kScreenShot;
  director().ports().screen.savePicture(director().drawings(), file);
  host().log(kLogTag, format("File path ::  %s", file.c_str()));
}

void ObjClass::MoreGameLink(std::string_view link) { host().openLink(link); }

void ObjClass::videoStarted(std::string_view placement) {
  // Other placements, such as the interstitial, are ignored so that they cannot pass for a
  // rewarded video.
  if (isRewarded(placement)) state.isVideoFlag = VideoFlag::Started;
}

// A skipped or failed video pays like a completed one.
void ObjClass::videoFinished(std::string_view placement, VideoAds::Finish /*finish*/) {
  if (!isRewarded(placement)) return;
  state.isVideoFlag = VideoFlag::Finished;
  state.isVideoRunning = true;
}

}  // namespace game
