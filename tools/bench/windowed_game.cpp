/*
 * Runs the game in its window one frame at a time, and times each frame by the wall clock and by
 * its thread's CPU time. A tap falls between frames, so its time is saved up and reported with the
 * next frame's.
 */
#include "bench/windowed_game.h"

#include <utility>

#include "bench/gauges.h"
#include "rig/rig.h"

namespace bench {

using engine::director;
using engine::Director;

namespace {

// Where the window's place is kept, beside the save.
std::filesystem::path configFolderIn(const ScratchFolder& folder,
                                     const std::optional<desktop::WindowPlace>& place) {
  const auto config = folder.path() / "config";
  if (place) desktop::writeWindowPlace(config / "window", *place);
  return config;
}

}  // namespace

// The save folder is declared before the game, so it exists when the game is built and outlives
// it.
WindowedGame::WindowedGame(const std::optional<desktop::WindowPlace>& place)
    : game_(rig::resourceFolder(), saveFolder_.path(), configFolderIn(saveFolder_, place)) {
  // A fixed seed, so that the dice start alike in each run.
  engine::dice() = engine::Random(1);
}

void WindowedGame::tap(rig::Vec2 point) {
  const double start = nowInMilliseconds();
  Controls::tap(point);
  tapMilliseconds_ += nowInMilliseconds() - start;
}

void WindowedGame::tick() {
  const double start = nowInMilliseconds();
  const double cpu = threadCpuMilliseconds();
  // With 30, frames 0, 30 and 60 are drawn and those between only advance the game. Testing for 0
  // first also keeps the remainder from dividing by it.
  if (drawsEvery > 0 && director().frame() % drawsEvery == 0) {
    game_.runFrame(Director::kTick);
  } else {
    director().advance(Director::kTick);
  }
  frameCpuMilliseconds_ = threadCpuMilliseconds() - cpu;
  const double milliseconds = nowInMilliseconds() - start + std::exchange(tapMilliseconds_, 0);
  if (afterEachFrame) afterEachFrame(milliseconds);
}

}  // namespace bench
