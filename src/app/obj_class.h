// The game's one point of contact with the video ads and the host's own methods. As the ads'
// listener it only sets the two video flags, which the waiting popup polls.
#pragma once

#include "app/prelude.h"

namespace game {

class ObjClass : public VideoAds::Listener {
 public:
  // Each shows its placement if one is ready.
  static void rewardAd();
  static void ShowadmobFullAd();
  // Registers the listener; there are no banners.
  static void ShowBannerAds();

  static void exitGame();
  static void SaveMyPhoto();
  static void ShareMyImage();
  static void CaptureScreen();
  static void MoreGameLink(std::string_view link);

  void videoStarted(std::string_view placement) override;
  void videoFinished(std::string_view placement, VideoAds::Finish finish) override;
};

}  // namespace game
