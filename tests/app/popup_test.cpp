/*
 * Takes popups and the rewarded video through time with rig.wait and looks at input, layers and
 * pictures after each step. The Screens tests share one empty scene and a counter that their
 * callbacks raise; the last test launches the game to see what reaches the host.
 */
#include "app/popup.h"

#include <gmock/gmock.h>

#include "app/obj_class.h"
#include "app/rewarded_video.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace game {
namespace {

class Screens : public testing::Test {
 protected:
  Popup& open() { return scene.add(std::make_unique<Popup>("Plain", Popup::Look{})); }

  rig::Rig rig;
  Node& scene = rig.emptyScene();
  int count = 0;
};

TEST_F(Screens, LockInputForASecondAndIgnoreTheBackKey) {
  addButton(scene, "Message_OK.png", kScreenCentre, [&] { ++count; });
  Popup& popup = open();
  rig.wait(0.98);
  EXPECT_FALSE(rig.isInputOn());
  // Completes the second: the lock still held at 0.98 and is gone at 1.
  rig.wait(0.02);
  EXPECT_TRUE(rig.isInputOn());
  rig.tap(kScreenCentre);
  // Input is on again, yet the tap does not get through the popup to the button beneath it.
  EXPECT_EQ(count, 0);
  rig.back();
  EXPECT_TRUE(rig.hasLayer("Plain"));
  EXPECT_FALSE(popup.hearsBackKey());
  rig.wait(1);
  EXPECT_TRUE(popup.hearsBackKey());
}

TEST_F(Screens, RemovedDuringTheirLockGiveInputBackUnlessAnotherHoldsIt) {
  open().removeFromParent();
  EXPECT_TRUE(rig.isInputOn());

  Popup& first = open();
  rig.wait(0.5);
  open();
  first.removeFromParent();
  // The second popup came at 0.5 and locks until 1.5. At 1.4 the first one's second is over, so
  // only the other lock can still hold input, and replacing the scene must end it early.
  rig.wait(0.9);
  EXPECT_FALSE(rig.isInputOn());
  director().replaceScene(std::make_unique<Node>());
  rig.wait(0);
  EXPECT_TRUE(rig.isInputOn());
}

TEST_F(Screens, GrantAVideosRewardOnceEvenWhenItWasSkipped) {
  rig.ads().finish = VideoAds::Finish::Skipped;
  scene.add(std::make_unique<RewardedVideo>()).Replace_Video([&] { ++count; });
  EXPECT_TRUE(rig.shows("LF_loading.png"));
  rig.wait(1);
  EXPECT_FALSE(rig.shows("LF_loading.png"));
  EXPECT_EQ(count, 0);
  rig.wait(20);
  // Still 1 after 21 seconds: the reward comes later than the loading picture goes, and does not
  // come twice.
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(rig.showsText("Ads"));
}

TEST_F(Screens, TellWhenNoVideoComesAndTakeNoInterstitialForOne) {
  rig.ads().hasRewarded = false;
  rig.ads().hasInterstitial = true;
  scene.add(std::make_unique<RewardedVideo>()).Replace_Video([&] { ++count; });
  // An interstitial is ready and asked for, but must not pass for the rewarded video, whose wait
  // runs out at 10 seconds.
  ObjClass::ShowadmobFullAd();
  rig.wait(9.9);
  EXPECT_TRUE(rig.shows("LF_loading.png"));
  rig.wait(0.1);
  EXPECT_TRUE(rig.showsText("Something went wrong. Please try again or Check internet."));
  EXPECT_FALSE(rig.shows("LF_loading.png"));
  EXPECT_EQ(count, 0);
}

TEST(Host, GetsTheScreenShotAndTheCallToShareIt) {
  const ScratchFolder folder;
  rig::Rig rig({.saveFolder = folder.path(), .frame = {320, 200}});
  rig.launch();
  ObjClass::CaptureScreen();
  ObjClass::ShareMyImage();
  // A PNG file begins with the byte 0x89 and these three letters.
  EXPECT_THAT(folder.read("ScreenShot.png"), testing::StartsWith("\x89PNG"));
  EXPECT_EQ(rig.host().lines.back(), "host: ShareImageAndroidJNI(ScreenShot.png)");
}

}  // namespace
}  // namespace game
