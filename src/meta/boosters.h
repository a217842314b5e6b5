// The eight boosters of the shop, in the order of its cards. A booster's number, from 1, also
// names its pictures.
#pragma once

#include <span>

#include "app/shared_state.h"

namespace game {

// Boosters are sold, and given away in a tutorial, in bundles.
inline constexpr int kBoosterBundle = 3;

struct ShopBooster {
  int number;
  std::string_view name;
  int price;  // In gems, for a bundle.
  Mirrored SharedState::*count;
  std::string_view unlockKey;  // Empty for a booster that is open from the start.
  std::string_view purchaseMessage;
  std::string_view infoTitle;
  std::string_view infoText;

  Mirrored& owned() const { return state.*count; }
  bool isLocked() const { return !unlockKey.empty() && !savedBool(unlockKey); }
};

std::span<const ShopBooster> shopBoosters();

}  // namespace game
