/*
 * Compares the game with remembered values and throws a `Failure` on the first rule that is
 * broken. `startOver` sets the baselines for the counts, the input and the visit, and each `check`
 * then moves them along. The payment rules are measured from the start of the current scene, so a
 * new scene begins a new visit.
 */
#include "monkey/watchdog.h"

#include "app/shared_state.h"
#include "monkey/saves.h"

namespace monkey {
namespace {

using engine::format;

constexpr int kLongestInputLock = 6;
constexpr const char* kCoins = "TotalCoin";
constexpr const char* kKeys = "KeyCollection";

}  // namespace

void Watchdog::startOver() {
  counts_.clear();
  for (const char* key : kPossessions) counts_.push_back(rig_.get(key));
  lastFrameWithInput_ = engine::director().frame();
  beginVisit();
}

void Watchdog::check() {
  checkCounts();
  checkInput();
  checkPayment();
}

void Watchdog::checkCounts() {
  for (std::size_t i = 0; i < counts_.size(); ++i) {
    const int now = rig_.get(kPossessions[i]);
    // A save may already hold a negative count, so only a further fall fails: -5 to -3 passes,
    // while -5 to -6 and 3 to -1 throw.
    if (now < 0 && now < counts_[i]) {
      throw Failure(format("%s has gone from %d to %d", kPossessions[i], counts_[i], now));
    }
    counts_[i] = now;
  }
}

void Watchdog::checkInput() {
  const std::int64_t frame = engine::director().frame();
  if (rig_.isInputOn()) lastFrameWithInput_ = frame;
  if (frame - lastFrameWithInput_ > kLongestInputLock * rig::FrameClock::kFramesASecond) {
    throw Failure(format("input has been off for more than %d s", kLongestInputLock));
  }
}

void Watchdog::beginVisit() {
  visit_ = {
      .scene = engine::director().scene(),
      .wasCompleted = game::isCompleted(game::state.SelectedLevel, game::state.SelectedSubLevel),
      .coins = rig_.get(kCoins),
      .keys = rig_.get(kKeys),
      .videos = rig_.ads().shown.size()};
}

// A kitchen pays its coins and at most one key once, and the coins once more for a video.
void Watchdog::checkPayment() {
  // This must come before the sums below, or coins would be measured from the previous scene's
  // baseline.
  if (visit_.scene != engine::director().scene()) beginVisit();
  // A video that has finished with no popup left to pay for it is paid at the next request.
  visit_.hasSeenVideo |=
      rig_.ads().shown.size() > visit_.videos || game::state.isVideoFlag != game::VideoFlag::Idle;
  const auto wins = std::ranges::count(rig_.layers(), "LevelComplete_Popup");
  if (wins == 0) return;
  // The winnings are kept from the first check that sees the popup, so later changes to the game's
  // figure do not move the limit.
  if (!visit_.winnings) visit_.winnings = game::state.CurrentViewCoin;
  // Winnings of 50 allow a gain of 50, or 100 once a video has been seen.
  const std::int64_t due = *visit_.winnings * (visit_.hasSeenVideo ? 2L : 1L);
  const std::int64_t coins = std::int64_t{rig_.get(kCoins)} - visit_.coins;
  const std::int64_t keys = std::int64_t{rig_.get(kKeys)} - visit_.keys;
  // A smaller gain passes, as the payment may still be on its way.
  if (wins > 1 || visit_.wasCompleted || coins > due || keys > 1) {
    throw Failure(format("level %d-%d is paid twice%s: %ld coins for %ld, %ld keys, %td popups",
                         game::state.SelectedLevel, game::state.SelectedSubLevel,
                         visit_.wasCompleted ? " (it was won before)" : "", coins, due, keys,
                         wins));
  }
}

}  // namespace monkey
