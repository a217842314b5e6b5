// Turns the entries of a kitchen's tables into nodes, motion and sound, and reads the saved keys
// that they name.
#pragma once

#include "app/prelude.h"
#include "kitchens/design/equipment.h"

namespace game::kitchens {

Sprite& addProp(Node& parent, const Prop& prop);
Action playOnce(const Frames& frames);

void playSounds(const Feedback& feedback);
// Places count from 0.
void pulse(Node& node, const Feedback& feedback, int place = 0);
void respond(Node& node, const Feedback& feedback, int place = 0);
// Beside the pulse that the node runs already: the later one wins while both last.
void pulseAlongside(Node& node, const Feedback& feedback, int place = 0);

bool areUnlocked(const std::vector<StoreKey>& keys);
// How many places the player owns: none while they are locked.
int ownedPlaces(const StoreKey& countKey, const std::vector<StoreKey>& unlockKeys);
// In seconds; 0 with the instant-cook booster.
int cookTime(const StoreKey& key);

}  // namespace game::kitchens
