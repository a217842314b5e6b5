/*
 * Compares the game's layers from frame to frame: a name that was not there before starts a
 * building time, while frames of a settled kitchen count as play.
 */
#include "bench/frame_log.h"

#include <utility>

#include "player/kitchen_player.h"

namespace bench {
namespace {

constexpr int kFramesOfArrival = 60;

}  // namespace

void FrameLog::note(double milliseconds) {
  const auto before = std::exchange(layers_, game_.layers());
  const auto added = std::ranges::find_if(
      layers_, [&](const std::string& layer) { return std::ranges::count(before, layer) == 0; });
  if (added != layers_.end()) {
    newest_ = *added;
    makingTime_ = milliseconds;
    framesToWatch_ = kFramesOfArrival;
    building_[newest_].push_back(milliseconds);
  } else if (framesToWatch_ > 0) {
    --framesToWatch_;
    double& total = building_[newest_].back();
    // The longest frame counts, not the sum: 30 ms of making, then frames of 12 and 8, give 42.
    total = std::max(total, makingTime_ + milliseconds);
  }
  if (player::isKitchen({.layers = layers_}) && !engine::director().isChangingScene()) {
    play_[layers_.front()].push_back(milliseconds);
  }
}

}  // namespace bench
