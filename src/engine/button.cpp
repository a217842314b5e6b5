/*
 * Makes a tap out of a touch that begins and ends on the picture. As the button swallows the
 * touch, it passes each stage on to the scroll view around it, if there is one.
 */
#include "engine/button.h"

#include "engine/scroll_view.h"

namespace engine {

Button::Button(std::string_view picture, Callback onTap)
    : Sprite(picture), onTap_(std::move(onTap)) {
  listen();
}

bool Button::takesTouchAt(Vec2 point) const {
  if (!isEnabled_ || !isHit(point)) return false;
  // A disabled scroll view disables the buttons in it.
  const auto* view = ancestor<ScrollView>();
  return !view || view->isEnabled();
}

Claim Button::touchBegan(Vec2 point) {
  if (!takesTouchAt(point)) return Claim::None;
  if (auto* view = ancestor<ScrollView>()) view->touchBegan(point);
  return Claim::Swallow;
}

void Button::touchMoved(Vec2 point) {
  if (auto* view = ancestor<ScrollView>()) view->touchMoved(point);
}

void Button::touchEnded(Vec2 point) {
  auto* view = ancestor<ScrollView>();
  // Asked before the view hears of the end, so that the answer is about the touch still under way.
  const bool wasDragged = view && view->isDragged();
  if (view) view->touchEnded(point);
  if (wasDragged || !onTap_ || !takesTouchAt(point)) return;
  const Callback onTap = onTap_;  // The callback may replace itself.
  onTap();
}

void Button::touchCancelled() {
  if (auto* view = ancestor<ScrollView>()) view->touchCancelled();
}

bool Button::wheelTurned(Vec2 point, float /*notches*/) {
  // In a scroll view the wheel is declined, so that it goes on to the next listener.
  return takesTouchAt(point) && !ancestor<ScrollView>();
}

Button& addButton(Node& parent, std::string_view picture, Vec2 at, Callback onTap, int order) {
  return parent.addAt<Button>(at, order, picture, std::move(onTap));
}

}  // namespace engine
