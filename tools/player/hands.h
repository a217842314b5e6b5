// All that a player can do to the game: tap at a certain pace, drag, and wait.
#pragma once

#include <functional>
#include <stdexcept>

#include "player/glance.h"

namespace player {

inline constexpr double kSteadyTapInterval = 0.4;

// The game has stopped offering a way on.
class DeadEnd : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class Hands {
 public:
  explicit Hands(rig::Controls& controls, double tapInterval = kSteadyTapInterval)
      : controls_(controls), tapInterval_(tapInterval) {}

  Glance look() const { return {controls_.shown(), controls_.layers()}; }
  // Returns when the player is ready for the next tap.
  void tap(Vec2 point);
  // Waits for the list to stop coasting.
  void drag(Vec2 from, Vec2 to);
  void wait(double seconds);
  // For as long as it takes to notice something new.
  void idle();

  // Looks and acts until `step` says that it is done. Throws DeadEnd when that takes too long.
  void repeatUntilDone(std::string_view aim, double mostSeconds,
                       const std::function<bool(const Glance&)>& step);

  // Of game time spent tapping and waiting.
  double seconds() const { return seconds_; }

  // For a tool that measures or interrupts the play. It may throw.
  std::function<void()> afterEachFrame;

 private:
  rig::Controls& controls_;
  double tapInterval_;
  double seconds_ = 0;
};

}  // namespace player
