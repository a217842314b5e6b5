/*
 * Picks the one rule that the HUD shows and stages the break of a rule. The constructor takes the
 * first rule that applies and creates its icon hidden; the icon appears with a wobble after that
 * rule's delay. A break puts a shade and a message on the play layer, borrows the same icon to
 * point at them, and calls back after three seconds, as the shade goes.
 */
#include "kitchens/level_rules.h"

#include "kitchens/tutorial/spotlight.h"

namespace game::kitchens {
namespace {

constexpr double kBreakSeconds = 3;
// Outlined, because it lands on whatever stands there: pale food, a bubble, the counter's edge.
constexpr TextStyle kMessageStyle{.size = 30, .outlineWidth = 3};
constexpr float kMessageMargin = 6;
constexpr float kIconScale = 0.9f;
constexpr Vec2 kIconAboveMessage{0, 50};
constexpr Vec2 kIconAfterBreak{787, 737};
constexpr float kIconJumpHeight = 100;

Action wobble() {
  return sequence({rotateTo(0.05, -10), rotateTo(0.05, 0), rotateTo(0.05, 10), rotateTo(0.05, 0)});
}

// A long message under a slot at the counter's end would run off the screen.
void nudgeOntoScreen(Label& message) {
  const Box box = message.boxOnScreen();
  // With a margin of 6, a box starting at -20 gets a left edge of 6. The box must fit between the
  // margins, as std::clamp needs a lower bound no greater than the upper.
  const float left =
      std::clamp(box.left, kMessageMargin, kDesignSize.width - kMessageMargin - box.width());
  // Ratio of screen size to the label's own units; at 1.25, a screen shift of 26 becomes 20.8 in
  // position.
  const float zoom = box.width() / message.size().width;
  message.setPosition(message.position() + Vec2{(left - box.left) / zoom, 0});
}

}  // namespace

const Rule kNoBurning{.isSet = &SharedState::isBurnLevel,
                      .picture = "PA_Popup_Burn_Icon.png",
                      .text = "Don't Burn Item",
                      .textSize = 50,
                      .message = "It's Burn"};

const Rule kNoLostCustomer{.isSet = &SharedState::DontLoseCustomer,
                           .picture = "Popup_Customer_Icon.png",
                           .text = "Don't Lost Customer",
                           .iconDelay = 2,
                           .message = "Don't Lose",
                           .messageOffset = {50, -50},
                           .shadeOffset = {240, 166},
                           .shadeScale = 1.3f,
                           .messageOrder = 1'316'134'912};

const Rule kNoDustbin{.isSet = &SharedState::isDustbinLevel,
                      .picture = "PA_Popup_Dustbin_Icon.png",
                      .text = "Don't Use Dustbin",
                      .flightHeight = 80,
                      .fliesOnPlayLayer = true,
                      .message = "Don't Use Dustbin"};

LevelRules::LevelRules(const StageSet& set) : set_(set) {
  for (const Rule* rule : {&kNoBurning, &kNoLostCustomer, &kNoDustbin}) {
    // The list order is the priority: a level that forbids both burning and the dustbin shows the
    // burning icon.
    if (!shown_ && apply(*rule)) shown_ = rule;
  }
  if (shown_) addIcon();
}

void LevelRules::addIcon() {
  const HudDesign& hud = set_.design.hud;
  const float scale = shown_ == &kNoBurning ? hud.burnRuleIconScale : kIconScale;
  icon_ = &addSprite(set_.kitchen, shown_->picture, kRuleIconAt, kOverlayOrder);
  icon_->setScale(scale * state.Scale_XY, scale);
  icon_->hide();
  icon_->run(sequence({delay(shown_->iconDelay), show(), wobble()}));
}

void LevelRules::showBreak(const Rule& rule, Vec2 where, Callback afterwards) {
  Sprite& shade = addShade(set_.play, where + rule.shadeOffset, rule.shadeScale);
  // Removal comes last because the shade itself runs this sequence, callback included.
  shade.run(sequence({delay(kBreakSeconds), call(std::move(afterwards)), removeSelf()}));

  Label& message = addLabel(set_.play, rule.message, kMessageStyle, where + rule.messageOffset,
                            rule.messageOrder);
  message.run(sequence({delay(kBreakSeconds), removeSelf()}));

  // Requires an icon, so a break may be shown only where the constructor found a rule.
  icon_->run(sequence({jumpTo(1, message.position() + kIconAboveMessage, kIconJumpHeight), delay(1),
                       jumpTo(1, kIconAfterBreak, kIconJumpHeight)}));
  nudgeOntoScreen(message);
}

}  // namespace game::kitchens
