// Plays the game through its real screens, level after level, from the splash screen or the map to
// the final popup. It goes on from wherever the saved game stands.
#pragma once

#include "app/restaurants.h"
#include "player/kitchen_player.h"
#include "player/shopper.h"

namespace player {

// A player who loses a sub-level this often is stopped by it.
inline constexpr int kMostAttempts = 5;

struct SubLevelResult {
  SubLevel subLevel;
  Attempt lastAttempt;
  int attempts = 0;
  int wallet = 0;
  Purchases purchases;  // In its restaurant, before it was played.
};

struct CampaignOptions {
  int lastLevel = game::kLastLevel;
  bool buysUpgrades = true;
  std::function<void(const SubLevelResult&)> afterSubLevel;
};

// In the order of play; a loss can only be the last. The game must be launched. Throws DeadEnd.
std::vector<SubLevelResult> playCampaign(Hands& hands, const CampaignOptions& options = {});

}  // namespace player
