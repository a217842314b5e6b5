/*
 * Plays a tree of actions on a node, one slice of time after another. `advance` goes down by kind
 * to the tweens, which alone change the node, and each level answers with nothing while it still
 * runs or with the time it did not use, which its parent hands on. A tween calls `begin_` on its
 * first slice to look at the node and get a pose, then sets that pose by fraction. The functions
 * further down only build such values, so a node's position or scale is read when the step begins,
 * not when the action is made.
 */
#include "engine/action.h"

#include "engine/node.h"
#include "engine/progress_display.h"
#include "engine/text.h"

namespace engine {

Action::Action(double seconds, Begin begin) : seconds_(seconds), begin_(std::move(begin)) {}

Action::Action(Kind kind, std::vector<Action> steps, int times)
    : kind_(kind), steps_(std::move(steps)), times_(times) {}

// Only `advanceTween` reads `easing_`, so setting it on a sequence, spawn or repeat changes
// nothing.
Action Action::easedBy(Easing easing) && {
  easing_ = easing;
  return std::move(*this);
}

std::optional<double> Action::advance(Node& node, double seconds, const bool& stopped) {
  // `stopped` is a reference and is read again before each step, so a callback that sets it keeps
  // the later steps from beginning. Nothing as the answer also halts the parents' loops.
  if (stopped) return std::nullopt;
  switch (kind_) {
    case Kind::Tween: return advanceTween(node, seconds);
    case Kind::Sequence: return advanceSequence(node, seconds, stopped);
    case Kind::Together: return advanceTogether(node, seconds, stopped);
    case Kind::Repeat: return advanceRepeat(node, seconds, stopped);
  }
  return std::nullopt;
}

std::optional<double> Action::advanceTween(Node& node, double seconds) {
  // An empty `pose_` means not yet begun, so `begin_` runs once as long as it returns a pose.
  if (begin_ && !pose_) pose_ = begin_(node);
  elapsed_ += seconds;
  // An action of no length ends here on its first slice, before the division below.
  if (elapsed_ + kTimeTolerance >= seconds_) {
    // The last pose is given exactly 1 and skips the easing, so rounding cannot leave the node
    // short of its target.
    if (pose_) pose_(1);
    // The tolerance can end the action a hair early, and the left-over time must not be negative
    // then. With 0.1 s to run and 0.12 s elapsed, 0.02 s is handed on.
    return std::max(0.0, elapsed_ - seconds_);
  }
  const auto fraction = static_cast<float>(elapsed_ / seconds_);
  if (pose_) pose_(easing_ ? easing_(fraction) : fraction);
  return std::nullopt;
}

std::optional<double> Action::advanceSequence(Node& node, double seconds, const bool& stopped) {
  std::optional<double> left = seconds;
  // Each step gets what the one before left: given 0.05 s, a first step of 0.02 s leaves 0.03 s
  // for the second. `done_` stays on an unfinished step, so the next call resumes there. With no
  // steps, all the time is handed back.
  while (done_ < std::ssize(steps_) && (left = steps_[done_].advance(node, *left, stopped))) {
    ++done_;
  }
  return left;
}

std::optional<double> Action::advanceTogether(Node& node, double seconds, const bool& stopped) {
  double leastLeft = seconds;
  // Every step gets the same slice, and the one that ends last sets the left-over time: steps of
  // 0.02 s and 0.03 s in a slice of 0.05 s leave 0.02 s.
  for (Action& step : steps_) {
    if (step.hasEnded_) continue;
    if (const auto left = step.advance(node, seconds, stopped)) {
      step.hasEnded_ = true;
      leastLeft = std::min(leastLeft, *left);
      ++done_;
    }
  }
  return done_ == std::ssize(steps_) ? std::optional(leastLeft) : std::nullopt;
}

std::optional<double> Action::advanceRepeat(Node& node, double seconds, const bool& stopped) {
  Action& round = steps_.front();
  // `kForever` is -1, which a count going up from 0 does not meet. With `times_` at 0 the round
  // never runs and the time goes back whole.
  while (done_ != times_) {
    const auto left = round.advance(node, seconds, stopped);
    if (!left) return std::nullopt;
    // The next round calls `begin_` afresh, so a repeated `moveBy` goes on from where the last
    // round left the node.
    round.rewind();
    ++done_;
    // An endless round that takes no time runs once a frame.
    if (times_ == kForever && *left >= seconds) return std::nullopt;
    seconds = *left;
  }
  return seconds;
}

void Action::rewind() {
  pose_ = nullptr;
  elapsed_ = 0;
  done_ = 0;
  hasEnded_ = false;
  for (Action& step : steps_) step.rewind();
}

namespace {

constexpr float kOvershoot = 1.70158f;

// Falls below 0 before it rises to 1, so a move first draws back: at 0.5 it gives about -0.088.
// `backOut` is its mirror and overshoots, with about 1.088 there.
float backIn(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float backOut(float t) { return 1 - backIn(1 - t); }

// The effect runs as the action begins. With no length and no pose the tween ends in the same call
// and hands on all of its time.
Action instant(std::function<void(Node&)> effect) {
  return {0, [effect = std::move(effect)](Node& node) -> Action::Pose {
            effect(node);
            return nullptr;
          }};
}

// Whatever else has moved the node since the last frame shifts the whole path with it.
Action::Pose travel(Node& node, Vec2 to, float height, int jumps) {
  return [&node, from = node.position(), last = node.position(), to, height,
          jumps](float fraction) mutable {
    // `last` is where this path put the node, so any difference is someone else's doing. This is
    // how two moves at once add up.
    const Vec2 drift = node.position() - last;
    from = from + drift;
    to = to + drift;
    // Each jump is a parabola over its own share of the way. With 2 jumps, fraction 0.75 gives a
    // hop of 0.5 and the full height, and fraction 1 gives 0, so the node lands on the target.
    const float hop = std::fmod(fraction * static_cast<float>(jumps), 1.f);
    last = lerp(from, to, fraction) + Vec2{0, height * 4 * hop * (1 - hop)};
    node.setPosition(last);
  };
}

Action::Pose turn(Node& node, float degrees) {
  // Unlike `travel`, this sets the rotation from its own start each time, so of two turns at once
  // the later one to run wins.
  return [&node, from = node.rotation(), degrees](float fraction) {
    node.setRotation(from + degrees * fraction);
  };
}

Action::Pose fill(ProgressDisplay& display, float from, float to) {
  return [&display, from, to](float t) { display.setPercent(std::lerp(from, to, t)); };
}

}  // namespace

Action sequence(std::vector<Action> steps) { return {Action::Kind::Sequence, std::move(steps)}; }
Action spawn(std::vector<Action> together) { return {Action::Kind::Together, std::move(together)}; }
// A repeat holds exactly one step, which `advanceRepeat` takes from the front.
Action repeat(Action action, int times) {
  return {Action::Kind::Repeat, {std::move(action)}, times};
}
Action forever(Action action) { return repeat(std::move(action), Action::kForever); }

Action delay(double seconds) { return {seconds, nullptr}; }
Action call(Callback callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}
Action show() { return instant(&Node::show); }
Action hide() { return instant(&Node::hide); }
Action removeSelf() { return instant(&Node::removeFromParent); }

Action moveTo(double seconds, Vec2 target) { return jumpTo(seconds, target, 0); }
Action moveBy(double seconds, Vec2 offset) { return jumpBy(seconds, offset, 0); }

Action jumpTo(double seconds, Vec2 target, float height, int jumps) {
  return {seconds, [=](Node& node) { return travel(node, target, height, jumps); }};
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps) {
  return {seconds,
          [=](Node& node) { return travel(node, node.position() + offset, height, jumps); }};
}

Action scaleTo(double seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(double seconds, float x, float y) {
  return {seconds, [to = Vec2{x, y}](Node& node) -> Action::Pose {
            return [&node, from = node.scale(), to](float t) { node.setScale(lerp(from, to, t)); };
          }};
}

Action rotateTo(double seconds, float degrees) {
  // The remainder lies between -180 and 180, so the node turns the short way: from 350 to 10
  // degrees it turns by 20, not by -340.
  return {seconds,
          [=](Node& node) { return turn(node, std::remainder(degrees - node.rotation(), 360.f)); }};
}

Action rotateBy(double seconds, float degrees) {
  return {seconds, [=](Node& node) { return turn(node, degrees); }};
}

Action animate(std::vector<std::string> pictures, double secondsEach) {
  std::vector<Action> frames;
  for (std::string& picture : pictures) {
    frames.emplace_back(secondsEach, [picture = std::move(picture)](Node& node) -> Action::Pose {
      // The cast throws if the node is not a Sprite.
      dynamic_cast<Sprite&>(node).setPicture(picture);
      // The pose does nothing but must not be null, or `begin_` would set the picture again each
      // frame.
      return [](float) {};
    });
  }
  return sequence(std::move(frames));
}

std::vector<std::string> series(const char* pattern, int first, int last) {
  const int step = first <= last ? 1 : -1;
  std::vector<std::string> names;
  // The end is one step beyond `last`, so `last` is included: 3 to 1 gives 3, 2, 1, and equal ends
  // give one name.
  for (int n = first; n != last + step; n += step) names.push_back(format(pattern, n));
  return names;
}

Action progressTo(double seconds, float percent) {
  return {seconds, [=](Node& node) {
            auto& display = dynamic_cast<ProgressDisplay&>(node);
            return fill(display, display.percent(), percent);
          }};
}

Action progressFromTo(double seconds, float from, float to) {
  return {seconds,
          [=](Node& node) { return fill(dynamic_cast<ProgressDisplay&>(node), from, to); }};
}

Action easeBackIn(Action action) { return std::move(action).easedBy(backIn); }
Action easeBackOut(Action action) { return std::move(action).easedBy(backOut); }

}  // namespace engine
