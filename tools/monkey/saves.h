// Makes up saved games: one that a player could have at some stage, and one gone mad.
#pragma once

#include <map>
#include <string>

#include "monkey/chance.h"

namespace monkey {

using Save = std::map<std::string, int>;

// What a player holds, and so what play must never take below zero.
inline constexpr const char* kPossessions[] = {
    "TotalCoin",
    "TotalRuby",
    "KeyCollection",
    "TotalLoliPopBooster",
    "TotalMagicDishBooster",
    "TotalInstaServeBooster",
    "TotalBurnProofBooster",
    "TotalInstantCookBooster",
    "TotalPaisaDoubleBooster",
    "TotalAddCustomerBooster",
    "TotalAddTimeBooster",
    "TotalAddSecondChanceBooster",
};

// The values that differ from a first launch.
Save saveAtSomeStage(Chance& chance);
// Gives a few of its keys, or very many, values that no play leads to.
void makeAbsurd(Save& save, Chance& chance);

}  // namespace monkey
