// A tap on its way through the things on the worktop, and what one of them made of it.
#pragma once

#include "app/prelude.h"
#include "kitchens/design/feedback.h"

namespace game::kitchens {

struct Tap {
  Vec2 point;
  // In a lesson food cooks quickly and never burns, and a step may answer in its own way.
  bool isGuided = false;
  std::optional<Feedback> answer;

  // Hidden or not: an open oven door still takes taps.
  bool isOn(const Node& node) const { return node.boxOnScreen().contains(point); }
  bool hits(const Node& node) const { return node.isVisible() && isOn(node); }
  const Feedback& answerOr(const Feedback& usual) const { return answer ? *answer : usual; }
};

struct TapResult {
  bool acted;
  bool endsTouch;
};

inline constexpr TapResult kPassedOn{.acted = false, .endsTouch = false};
inline constexpr TapResult kActed{.acted = true, .endsTouch = true};

}  // namespace game::kitchens
