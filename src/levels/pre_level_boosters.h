// The three boosters that are chosen before a level, each with the tutorial that unlocks it.
#pragma once

#include <array>
#include <optional>

#include "app/shared_state.h"

namespace game {

// One row of the table below: where a booster's button and badge stand, which shared fields it
// works on and how its tutorial points at it. Code can loop over the rows instead of naming each
// booster.
struct PreLevelBooster {
  const char* name;
  std::string_view picture;
  Vec2 buttonAt;
  Vec2 badgeAt;
  // A pointer to a member, not to a value, so the table can be a compile-time constant. It is read
  // through an object, as in state.*count.
  Mirrored SharedState::*count;
  bool SharedState::*isUsed;
  std::string_view unlockKey;
  int tutorialLevel;
  ShopTutorial shopTutorial;
  Vec2 spotlightAt;
  // Empty where a row names no place for the hand, as the Burn-Proofer does for both.
  std::optional<Vec2> handBeforeShop = {};
  std::optional<Vec2> handAfterShop = {};
  bool bouncesWhenPutBack = false;
};

// The start panel adds its buttons in this order. They stand 62 apart, at x 708, 770 and 832, but
// each badge has its own offset: 10 to the right of its button, then 11 and 2 to the left.
inline constexpr std::array<PreLevelBooster, 3> kPreLevelBoosters{{
    {.name = "Burn-Proofer",
     .picture = "LevelStart_Booster_Burn.png",
     .buttonAt = {708, 258},
     .badgeAt = {718, 243},
     .count = &SharedState::TotalBurnProofBooster,
     .isUsed = &SharedState::BurnproofUse,
     .unlockKey = "BurnProofBoosterUnLock",
     .tutorialLevel = 16,
     .shopTutorial = ShopTutorial::BurnProof,
     .spotlightAt = {700, 260}},
    {.name = "Instant Cook",
     .picture = "LevelStart_Booster_FastCook.png",
     .buttonAt = {770, 258},
     .badgeAt = {759, 242},
     .count = &SharedState::TotalInstantCookBooster,
     .isUsed = &SharedState::InstantCookUse,
     .unlockKey = "InstantCookUnLock",
     .tutorialLevel = 19,
     .shopTutorial = ShopTutorial::InstantCook,
     .spotlightAt = {773, 260},
     .handBeforeShop = Vec2{791, 310},
     .handAfterShop = Vec2{791, 310},
     .bouncesWhenPutBack = true},
    {.name = "Money Double",
     .picture = "LevelStart_Booster_DoubleMoney.png",
     .buttonAt = {832, 258},
     .badgeAt = {830, 247},
     .count = &SharedState::TotalPaisaDoubleBooster,
     .isUsed = &SharedState::DoubleMoneyUse,
     .unlockKey = "PaisaDoubleUnLock",
     .tutorialLevel = 23,
     .shopTutorial = ShopTutorial::DoubleMoney,
     .spotlightAt = {840, 260},
     .handBeforeShop = Vec2{853, 300},
     .handAfterShop = Vec2{850, 300}},
}};

}  // namespace game
