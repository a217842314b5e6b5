/*
 * Turns touches, wheel notches and a per-frame step into one number, scrolled_, from which
 * scrollTo() places the content. While a finger is down, glide() only measures its speed; once it
 * is up, that speed carries the content on and fades. With Ends::Bounce the number may leave the
 * span from 0 to range(), and glide() springs it back.
 */
#include "engine/scroll_view.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 8;
constexpr float kWheelStep = 70;
constexpr float kStretch = 0.4f;  // How much of the finger's way the content follows past an end.
// Each frame:
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kCoasting = 0.92f;
constexpr float kBraking = 0.5f;
constexpr float kSpring = 0.2f;
constexpr float kStill = 0.3f;

}  // namespace

ScrollView::ScrollView(Size view, Axis axis, Ends ends)
    : content_(add(std::make_unique<Node>())), axis_(axis), ends_(ends) {
  setSize(view);
  setContentSize(view);
  clipChildren();
  listen();
  scheduleEveryFrame("glide", [this] { glide(); });
}

void ScrollView::setContentSize(Size wanted) {
  // At least the view's size, so that range() is never negative and the clamps keep valid bounds.
  content_.setSize({std::max(wanted.width, size().width), std::max(wanted.height, size().height)});
  jumpToPercent(0);
}

void ScrollView::jumpToPercent(float percent) {
  speed_ = 0;
  scrollTo(range() * percent / 100);
}

float ScrollView::range() const {
  return axis_ == Axis::Horizontal ? content_.size().width - size().width
                                   : content_.size().height - size().height;
}

void ScrollView::scrollTo(float scrolled) {
  scrolled_ = ends_ == Ends::Bounce ? scrolled : std::clamp(scrolled, 0.f, range());
  // Brings the tops together: a view 400 high and content 1000 high give -600, and scrolling by
  // 600 lifts the content to 0.
  const float top = size().height - content_.size().height;
  content_.setPosition(axis_ == Axis::Horizontal ? Vec2{-scrolled_, top}
                                                 : Vec2{0, top + scrolled_});
}

Claim ScrollView::touchBegan(Vec2 point) {
  if (!scrollsAt(point)) return Claim::None;
  finger_ = Finger::Resting;
  lastPoint_ = point;
  scrolledLastFrame_ = scrolled_;
  speed_ = 0;
  return Claim::Swallow;
}

void ScrollView::touchMoved(Vec2 point) {
  if (finger_ == Finger::Up) return;
  // lastPoint_ stays put until the threshold is reached, so slow movement adds up and the first
  // drag covers it all.
  if (finger_ == Finger::Resting && (point - lastPoint_).length() < kDragThreshold) return;
  finger_ = Finger::Dragging;
  const Vec2 way = fromScreen(point) - fromScreen(lastPoint_);
  const float along = axis_ == Axis::Horizontal ? -way.x : way.y;
  scrollTo(scrolled_ + (overshoot() != 0 ? along * kStretch : along));
  lastPoint_ = point;
}

void ScrollView::touchEnded(Vec2 /*point*/) { finger_ = Finger::Up; }

void ScrollView::touchCancelled() {
  finger_ = Finger::Up;
  speed_ = 0;
}

bool ScrollView::wheelTurned(Vec2 point, float notches) {
  if (!scrollsAt(point)) return false;
  speed_ = 0;
  scrollTo(std::clamp(scrolled_ - notches * kWheelStep, 0.f, range()));
  return true;
}

void ScrollView::glide() {
  if (finger_ != Finger::Up) {
    speed_ = std::lerp(speed_, scrolled_ - scrolledLastFrame_, kSpeedSmoothing);
    scrolledLastFrame_ = scrolled_;
    return;
  }
  const float past = overshoot();
  speed_ *= past != 0 ? kBraking : kCoasting;
  if (std::abs(speed_) < kStill) speed_ = 0;
  // With no speed left, an overshoot of 10 becomes 8, then 6.4; below 0.3 it is removed whole, so
  // that the content ends on its limit.
  scrollTo(scrolled_ + speed_ - (std::abs(past) < kStill ? past : past * kSpring));
}

}  // namespace engine
