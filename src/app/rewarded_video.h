// The way from a popup's video button to its reward. This node is the overlay that swallows taps
// while the video is awaited, so a popup adds it over its own parts.
#pragma once

#include "app/prelude.h"

namespace game {

class RewardedVideo : public Node {
 public:
  RewardedVideo();

  // Asks for a video. The grant runs once when it has finished, and never if none starts in time.
  void Replace_Video(Callback grant);
  // During the grant: whether only `isVideoFlag` told of the end, not `isVideoRunning`.
  bool endedByFlagAlone() const { return endedByFlagAlone_; }

 private:
  void update();
  void Video_NotAvailable();
  void finish();

  Callback grant_;
  bool endedByFlagAlone_ = false;
};

}  // namespace game
