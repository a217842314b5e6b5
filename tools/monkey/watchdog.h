// Looks at the game after every frame and every command, and throws when it sees what must never
// be: a count that play has made negative, a level paid twice, or input that stays off.
#pragma once

#include <stdexcept>

#include "rig/rig.h"

namespace monkey {

struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

class Watchdog {
 public:
  explicit Watchdog(rig::Rig& rig) : rig_(rig) {}

  // Takes things as they are now, after a launch or a change to the save that was not play.
  void startOver();
  void check();

 private:
  // One screen from its first frame to its last.
  struct Visit {
    const engine::Node* scene = nullptr;
    bool wasCompleted = false;  // The selected sub-level, at the start.
    int coins = 0;
    int keys = 0;
    std::size_t videos = 0;
    bool hasSeenVideo = false;
    std::optional<int> winnings;
  };

  void checkCounts();
  void checkInput();
  void checkPayment();
  void beginVisit();

  rig::Rig& rig_;
  std::vector<int> counts_;
  std::int64_t lastFrameWithInput_ = 0;
  Visit visit_;
};

}  // namespace monkey
