/*
 * Finds an item's rung from the saved game, moves it up a step, and turns missing coins into gems.
 */
#include "upgrades/upgrade_item.h"

#include "app/shared_state.h"

namespace game {
namespace {

constexpr int kCoinsPerGem = 20;

}  // namespace

// The last value is left out of the search, so finding nothing already means the top: on {6, 8, 9}
// a saved 8 gives 1, and both 9 and 4 give 2.
int UpgradeItem::rung() const {
  const Ladder& ladder = ladders.at(rungLadder);
  const auto bottom = ladder.values.begin();
  const auto top = ladder.values.end() - 1;
  return static_cast<int>(std::find(bottom, top, savedInt(ladder.key)) - bottom);
}

bool UpgradeItem::isLocked() const { return lock && !savedBool(lock->key); }

void UpgradeItem::saveNextRung() const {
  // Read once before the loop, which overwrites the very key that rung() looks at.
  const int next = rung() + 1;
  for (const Ladder& ladder : ladders) saveInt(ladder.key, ladder.values.at(next));
}

int gemsForShortfall(int price) {
  // The subtraction is done in 64 bits so that it cannot overflow. A shortfall of 70 gives 3 gems,
  // one of 10 gives 0.
  return static_cast<int>((std::int64_t{price} - state.TotalCoin.value()) / kCoinsPerGem);
}

}  // namespace game
