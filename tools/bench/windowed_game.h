// The game as players get it, window, sound and save file included, from its first launch. Its
// frames follow each other without a pause, and each is timed.
#pragma once

#include "desktop/program/desktop_game.h"
#include "rig/controls.h"
#include "scratch_folder.h"

namespace bench {

class WindowedGame : public rig::Controls {
 public:
  // In a window of the usual size, unless told otherwise.
  explicit WindowedGame(const std::optional<desktop::WindowPlace>& place = {});

  using Controls::tap;
  void tap(rig::Vec2 point) override;
  desktop::DesktopGame& host() { return game_; }

  // One frame in this many is drawn; none for 0.
  int drawsEvery = 1;
  // Is told a frame's milliseconds, with those of the taps before it.
  std::function<void(double)> afterEachFrame;
  // Of the last frame, without the taps: the time that this thread spent running it.
  double frameCpuMilliseconds() const { return frameCpuMilliseconds_; }

 private:
  void tick() override;

  ScratchFolder saveFolder_;
  desktop::DesktopGame game_;
  double tapMilliseconds_ = 0;
  double frameCpuMilliseconds_ = 0;
};

}  // namespace bench
