/*
 * Runs the countdown as a repeating one-second task on the kitchen node. The remaining seconds
 * live in the shared state, so stop followed by start carries on from the same value.
 */
#include "kitchens/level_clock.h"

#include "app/shared_state.h"

namespace game::kitchens {
namespace {

constexpr int kExtraSeconds = 30;
constexpr std::string_view kTick = "level clock";

}  // namespace

LevelClock::LevelClock(const StageSet& set, Hud& hud, Callback timeUp)
    : kitchen_(set.kitchen), hud_(hud), timeUp_(std::move(timeUp)), isTimed_(set.level.isTimed) {
  state.isTimeAvailble = isTimed_;
  state.TotalTime = set.level.seconds;
}

void LevelClock::start() {
  if (isTimed_) kitchen_.scheduleEvery(kTick, 1, [this] { TimeScheduleMethod(); });
}

void LevelClock::stop() { kitchen_.unschedule(kTick); }

void LevelClock::grantExtraTime() {
  state.TotalTime = kExtraSeconds;
  start();
}

void LevelClock::TimeScheduleMethod() {
  // Subtracts before showing, so the first tick after a grant of 30 shows 29.
  hud_.showCount(--state.TotalTime);
  if (state.TotalTime <= 0) timeUp_();
}

}  // namespace game::kitchens
