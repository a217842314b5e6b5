/*
 * Turns taps, drags and waits into single frames of game time. Everything goes through `wait`,
 * which keeps the clock that `repeatUntilDone` measures its limit by.
 */
#include "player/hands.h"

#include <cmath>

namespace player {
namespace {

constexpr double kReactionTime = 0.2;
constexpr double kCoastingTime = 0.8;

}  // namespace

void Hands::tap(Vec2 point) {
  controls_.tap(point);
  wait(tapInterval_);
}

void Hands::drag(Vec2 from, Vec2 to) {
  controls_.drag(from, to);
  wait(kCoastingTime);
}

void Hands::wait(double seconds) {
  constexpr double kFrame = engine::Director::kTick;
  // At least one frame passes, even for a wait of zero.
  for (long frames = std::max(1L, std::lround(seconds / kFrame)); frames > 0; --frames) {
    controls_.wait(kFrame);
    seconds_ += kFrame;
    if (afterEachFrame) afterEachFrame();
  }
}

void Hands::idle() { wait(kReactionTime); }

void Hands::repeatUntilDone(std::string_view aim, double mostSeconds,
                            const std::function<bool(const Glance&)>& step) {
  const double deadline = seconds_ + mostSeconds;
  while (seconds_ < deadline) {
    // The step must tap or wait when it is not done, or the clock stands still and the deadline
    // never comes.
    if (step(look())) return;
  }
  throw DeadEnd("found no way to " + std::string(aim) + " in " + look().frontLayer());
}

}  // namespace player
