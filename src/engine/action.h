// Timed actions: values that describe a change over time, put together like
//   node.run(sequence({delay(0.5), scaleTo(0.1, 1.2f), call([this] { open(); })}));
// An action ends exactly on its target and hands its left-over time to the next step.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;
using Callback = std::function<void()>;

// Sums of frames are inexact; a moment this close has come.
inline constexpr double kTimeTolerance = 1e-4;

class Action {
 public:
  // Sets the node to how it is at a fraction of the way.
  using Pose = std::function<void(float fraction)>;
  // Looks at the node when the action begins.
  using Begin = std::function<Pose(Node&)>;
  using Easing = float (*)(float);
  enum class Kind { Tween, Sequence, Together, Repeat };
  static constexpr int kForever = -1;

  Action(double seconds, Begin begin);
  Action(Kind kind, std::vector<Action> steps, int times = 1);

  Action easedBy(Easing easing) &&;
  // The time left over once the action has ended. No step begins after `stopped` has been set.
  std::optional<double> advance(Node& node, double seconds, const bool& stopped);

 private:
  std::optional<double> advanceTween(Node& node, double seconds);
  std::optional<double> advanceSequence(Node& node, double seconds, const bool& stopped);
  std::optional<double> advanceTogether(Node& node, double seconds, const bool& stopped);
  std::optional<double> advanceRepeat(Node& node, double seconds, const bool& stopped);
  void rewind();

  Kind kind_ = Kind::Tween;
  double seconds_ = 0;
  Begin begin_;
  Easing easing_ = nullptr;
  std::vector<Action> steps_;
  int times_ = 1;

  Pose pose_;
  double elapsed_ = 0;
  int done_ = 0;  // Steps of a sequence, or rounds of a repeat.
  bool hasEnded_ = false;
};

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> together);
Action repeat(Action action, int times);
Action forever(Action action);

Action delay(double seconds);
Action call(Callback callback);
Action show();
Action hide();
Action removeSelf();

// Moves and jumps that run on one node at the same time add up.
Action moveTo(double seconds, Vec2 target);
Action moveBy(double seconds, Vec2 offset);
Action jumpTo(double seconds, Vec2 target, float height, int jumps = 1);
Action jumpBy(double seconds, Vec2 offset, float height, int jumps = 1);
Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float x, float y);
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);

// For a Sprite: shows each picture for that long, and stays on the last.
Action animate(std::vector<std::string> pictures, double secondsEach);
// The names that a pattern such as "Fire_%d.png" gives from first to last, up or down.
std::vector<std::string> series(const char* pattern, int first, int last);
// For a ProgressDisplay.
Action progressTo(double seconds, float percent);
Action progressFromTo(double seconds, float from, float to);

// These take a single move, jump, scale or rotation.
Action easeBackIn(Action action);
Action easeBackOut(Action action);

}  // namespace engine
