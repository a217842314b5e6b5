// Makes a node follow a dragging finger, and stay where the finger leaves it. The touch still
// reaches whatever lies below.
#pragma once

#include "app/prelude.h"

namespace game {

class FingerFollower : public Node {
 public:
  // Above a popup's dim and content, which would swallow the touch.
  static constexpr int kOrder = 3;

  explicit FingerFollower(Node& follower) : follower_(follower) { listen(); }

 private:
  // A click that slips a little is not a drag.
  static constexpr float kSlip = 8;

  Claim touchBegan(Vec2 point) override {
    restingAt_ = point;
    return Claim::Share;
  }

  void touchMoved(Vec2 point) override {
    if (restingAt_ && (point - *restingAt_).length() < kSlip) return;
    restingAt_.reset();
    follower_.setPosition(follower_.parent()->fromScreen(point));
  }

  Node& follower_;
  std::optional<Vec2> restingAt_;
};

}  // namespace game
