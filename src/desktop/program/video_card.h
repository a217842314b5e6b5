// Stands in for an ad network: a rewarded video is a card of our own that fills the window for
// three seconds. No interstitial is ever ready.
#pragma once

#include "engine/ports.h"

namespace desktop {

class VideoCard : public engine::VideoAds {
 public:
  void setListener(Listener& listener) override { listener_ = &listener; }
  void initialise() override {}
  bool isReady(std::string_view placement) const override { return placement == kRewarded; }
  void show(std::string_view placement) override;

 private:
  Listener* listener_ = nullptr;
};

}  // namespace desktop
