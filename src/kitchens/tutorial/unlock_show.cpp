/*
 * Goes through the kitchen's unlocks and, for each one due, saves its key, sets the tutorial stage
 * if one is given, updates the worktop and celebrates the item.
 */
#include "kitchens/tutorial/unlock_show.h"

#include "app/saved_game.h"

namespace game::kitchens {
namespace {

void celebrate(Node& play, Sprite& item, Fanfare fanfare) {
  if (fanfare == Fanfare::None) return;
  addParticles(play, "ShineParticle.plist", item.position(), kSparkleOrder);
  addParticles(play, "EGT1CChikenAdd.plist", item.position(), kSparkleOrder);
  if (fanfare != Fanfare::SparkleAndPop) return;
  // Scaled to nothing at once; after half a second it grows to 1.2 and settles at 1.
  item.setScale(0);
  item.run(sequence({delay(0.5), show(), scaleTo(0.2, 1.2f), scaleTo(0.2, 1)}));
}

}  // namespace

void showUnlockIfDue(const StageSet& set, Worktop& worktop) {
  for (const Unlock& unlock : set.design.unlocks) {
    // A saved key skips the unlock when the level is replayed, unless it repeats.
    if (!isOpeningOf(unlock.level) || (savedBool(unlock.key) && !unlock.repeats)) continue;
    saveBool(unlock.key, true);
    if (unlock.tutorialStage) setTutorialStage(set.design, *unlock.tutorialStage);
    worktop.UnLockItem();
    celebrate(set.play, worktop.item(unlock.item), unlock.fanfare);
    if (unlock.wakesMachines) worktop.SoupReady();
  }
}

}  // namespace game::kitchens
