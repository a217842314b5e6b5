// What a level may forbid: burning food, losing a customer, using the dustbin. The first rule that
// is set shows on the HUD; a break of any of them is pointed out where it happened.
#pragma once

#include "app/shared_state.h"
#include "kitchens/stage_set.h"

namespace game::kitchens {

inline constexpr Vec2 kRuleIconAt{787, 743};

struct Rule {
  bool SharedState::*isSet;

  const char* picture;
  const char* text;
  float textSize = 40;
  double iconDelay = 1.8;
  float flightHeight = 40;
  bool fliesOnPlayLayer = false;

  // Its break, placed from where it happened.
  const char* message;
  Vec2 messageOffset{0, -50};
  Vec2 shadeOffset{270, 220};
  float shadeScale = 2;
  int messageOrder = 10'000'000;
};

extern const Rule kNoBurning;
extern const Rule kNoLostCustomer;
extern const Rule kNoDustbin;

class LevelRules {
 public:
  explicit LevelRules(const StageSet& set);

  // Null in a level without rules.
  const Rule* shown() const { return shown_; }
  bool apply(const Rule& rule) const { return set_.design.flow.hasRules && state.*rule.isSet; }
  // Runs on while the kitchen is paused.
  void showBreak(const Rule& rule, Vec2 where, Callback afterwards);

 private:
  void addIcon();

  const StageSet& set_;
  const Rule* shown_ = nullptr;
  Sprite* icon_ = nullptr;
};

}  // namespace game::kitchens
