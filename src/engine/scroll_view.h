// A window, placed by its bottom left, onto a larger container that the finger drags along one
// axis. It clips, coasts after a fling and may bounce at its ends. Children go into content().
#pragma once

#include "engine/node.h"

namespace engine {

class ScrollView : public Node {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Ends { Stop, Bounce };

  ScrollView(Size view, Axis axis, Ends ends);

  Node& content() { return content_; }
  // The container is never smaller than the view, and starts aligned to its top and left.
  void setContentSize(Size size);
  // At once: 0 is the top or left end, 100 the other.
  void jumpToPercent(float percent);
  // With touch off the view stands still, but its buttons work.
  void setTouchEnabled(bool enabled) { isTouchEnabled_ = enabled; }
  // Disabled, neither the view nor its buttons react.
  void setEnabled(bool enabled) { isEnabled_ = enabled; }
  bool isEnabled() const { return isEnabled_; }

 private:
  friend class Button;

  Claim touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;
  void touchCancelled() override;
  bool wheelTurned(Vec2 point, float notches) override;

  bool isDragged() const { return finger_ == Finger::Dragging; }
  bool scrollsAt(Vec2 point) const { return isEnabled_ && isTouchEnabled_ && isHit(point); }
  float range() const;
  float overshoot() const { return scrolled_ - std::clamp(scrolled_, 0.f, range()); }
  void scrollTo(float scrolled);
  void glide();

  enum class Finger { Up, Resting, Dragging };

  Node& content_;
  Axis axis_;
  Ends ends_;
  bool isTouchEnabled_ = true;
  bool isEnabled_ = true;
  Finger finger_ = Finger::Up;
  Vec2 lastPoint_;
  float scrolled_ = 0;  // From the top or left end.
  float scrolledLastFrame_ = 0;
  float speed_ = 0;  // Design units a frame.
};

}  // namespace engine
