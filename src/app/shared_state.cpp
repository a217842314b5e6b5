/*
 * Holds the one state object that the screens share, and refills part of it from the store.
 */
#include "app/shared_state.h"

#include <memory>

namespace game {

SharedState state;

void resetSharedState() {
  // Rebuilt in place because Mirrored members cannot be assigned; every field returns to its
  // initializer.
  std::destroy_at(&state);
  std::construct_at(&state);
}

void loadMirroredState() {
  state.SelectedLevel = openedLevel();
  // The DT counters are not in this list and keep their values in memory.
  for (Mirrored* mirrored :
       {&state.SoudONOFF, &state.MusicONOFF, &state.TotalRuby, &state.TotalCoin,
        &state.TotalAddCustomerBooster, &state.TotalAddTimeBooster,
        &state.TotalAddSecondChanceBooster, &state.TotalInstantCookBooster,
        &state.TotalBurnProofBooster, &state.TotalPaisaDoubleBooster, &state.TotalInstaServeBooster,
        &state.TotalMagicDishBooster, &state.TotalCandyBooster}) {
    mirrored->reload();
  }
}

}  // namespace game
