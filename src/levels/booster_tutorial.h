// Introduces a pre-level booster: a spotlight, a card and a hand send the player to the shop for
// free ones, back to choose one, and on to Play. Until one is chosen, `indicationShown` holds the
// hub still.
#pragma once

#include "levels/pre_level_boosters.h"

namespace game {

class BoosterTutorial : public Node {
 public:
  // Null unless that sub-level introduces a booster.
  static const PreLevelBooster* boosterIntroducedAt(int level, int subLevel);

  // Unlocks the booster.
  explicit BoosterTutorial(const PreLevelBooster& booster);

  bool teaches(const PreLevelBooster& booster) const { return &booster == &booster_; }
  bool awaitsShop() const { return awaitsShop_; }

  void leaveForShop();
  void returnFromShop();
  void spotlightPlay(Vec2 at);
  void dismissCard();

 private:
  // Hides the hand when given no place.
  void pointFrom(std::optional<Vec2> at);
  void onRemoved() override;

  const PreLevelBooster& booster_;
  Sprite& spotlight_;
  Sprite& hand_;
  Sprite& card_;
  Label& words_;
  bool awaitsShop_ = true;
};

}  // namespace game
