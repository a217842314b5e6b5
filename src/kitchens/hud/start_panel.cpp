/*
 * Slides a panel with the goal, and the rule if there is one, over the play layer, and sends a
 * copy of each icon on to the HUD. The animations are only started here and remove their own
 * sprites. Their times must fit into kStartPanelSeconds, after which the kitchen begins play.
 */
#include "kitchens/hud/start_panel.h"

#include "app/shared_state.h"
#include "kitchens/hud/goal_look.h"

namespace game::kitchens {
namespace {

constexpr Vec2 kAbove{512, 1100};
constexpr Vec2 kResting{512, 310};
// Higher than kAbove: the panel leaves by the top, the way it came.
constexpr Vec2 kGone{512, 1600};
constexpr double kSlideSeconds = 0.7;

// An icon and its text, in the panel.
struct Line {
  Vec2 icon;
  Vec2 text;
  float textScale;
  float room;  // A longer text shrinks, so as not to run into the icons.
};

constexpr Line kGoalAlone{{302, 80}, {479, 72}, 1, 290};
constexpr Line kGoalBesideRule{{200, 80}, {307, 72}, 0.7f, 138};
constexpr Line kRuleLine{{440, 79}, {623, 71}, 0.7f, 274};
constexpr float kGoalTextSize = 50;

constexpr Vec2 kGoalFlightStartBesideRule{142, 381};
constexpr Vec2 kGoalFlightEnd{435, 750};
constexpr float kGoalFlightHeight = 80;
constexpr float kGoalFlightScale = 0.7f;
constexpr Vec2 kRuleFlightStart{420, 365};

void addLine(Node& panel, const Line& line, const char* icon, std::string_view text, float size) {
  addSprite(panel, icon, line.icon);
  Label& label = addLabel(panel, text, {.size = size, .color = kBrownInk}, line.text);
  fitInto(label, line.room, line.textScale);
}

void flyToHud(Sprite& icon, Vec2 target, float height, Action onLanding) {
  // The icon appears after 1.5 seconds and lands at 2.0, before the panel has gone at 2.4.
  icon.hide();
  icon.run(sequence(
      {delay(1.5), show(), jumpTo(0.5, target, height), std::move(onLanding), removeSelf()}));
}

void flyGoal(const StageSet& set, Vec2 from) {
  Sprite& icon = addSprite(set.play, goalLook(set.level.goalMode).panelIcon, from, kOverlayOrder);
  icon.setScale(kGoalFlightScale);
  icon.setGlobalOrder(kOverlayOrder);
  // The landing runs after this function has returned, so the set must outlive the flight.
  flyToHud(icon, kGoalFlightEnd, kGoalFlightHeight, call([&set] {
             addParticles(set.kitchen, "CoinTail.plist", kGoalFlightEnd, kSparkleOrder);
           }));
}

void flyRule(const StageSet& set, const Rule& rule) {
  Sprite& icon = rule.fliesOnPlayLayer
                     ? addSprite(set.play, rule.picture, kRuleFlightStart, kOverlayOrder)
                     : addHudSprite(set.kitchen, rule.picture, kRuleFlightStart, kOverlayOrder);
  // The rule has no landing effect; an empty delay fills the place.
  flyToHud(icon, kRuleIconAt, rule.flightHeight, delay(0));
}

}  // namespace

void OpenLevelStartPopup(const StageSet& set, const Rule* rule) {
  Sprite& panel = addSprite(set.play, "KD_LevelStart_Popup.png", kAbove, kOverlayOrder);
  // Slides and rest add up to kStartPanelSeconds: 0.7 + 1.0 + 0.7 = 2.4.
  panel.run(sequence({easeBackOut(moveTo(kSlideSeconds, kResting)),
                      delay(kStartPanelSeconds - 2 * kSlideSeconds),
                      easeBackIn(moveTo(kSlideSeconds, kGone)), removeSelf()}));
  const GoalLook goal = goalLook(set.level.goalMode);
  // Beside a rule the goal's line moves left and shrinks to 0.7 to leave room for the second one.
  addLine(panel, rule ? kGoalBesideRule : kGoalAlone, goal.panelIcon,
          format(goal.text, set.level.goal), kGoalTextSize);
  flyGoal(set, rule ? kGoalFlightStartBesideRule : set.design.hud.goalFlightStart);
  if (!rule) return;
  addLine(panel, kRuleLine, rule->picture, rule->text, rule->textSize);
  flyRule(set, *rule);
}

}  // namespace game::kitchens
