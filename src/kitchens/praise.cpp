/*
 * Puts a short-lived label or picture over a customer, in the style that the kitchen's service
 * design names. Either kind waits half a second, makes its parting move and removes itself, so
 * callers keep no handle. With labels the figure flies to the HUD panel; pictures rise a little
 * and vanish.
 */
#include "kitchens/praise.h"

namespace game::kitchens {
namespace {

constexpr float kComboHeight = 500;
constexpr float kHeightAboveCombo = 532;
constexpr Vec2 kTipPictureOffset{-30, 70};
constexpr Vec2 kTipLabelOffset{-30, 80};
constexpr int kTipPictures = 4;
constexpr double kLinger = 0.5;
constexpr TextStyle kLabelStyle{.size = 30, .outline = kGreenOutline, .outlineWidth = 2};

// A count of 4 shows picture 2 and 5 shows picture 1; any other count, such as 6, falls back to 3.
int comboPicture(int comboCount) { return comboCount == 4 ? 2 : comboCount == 5 ? 1 : 3; }

void lingerThen(Node& cheer, Action parting) {
  cheer.run(sequence({delay(kLinger), std::move(parting), removeSelf()}));
}

void flyLabelToHud(const StageSet& set, std::string_view text, Vec2 from) {
  lingerThen(addLabel(set.play, text, kLabelStyle, from, kFlyingOrder),
             moveTo(0.5, set.design.hud.panel));
}

}  // namespace

void praiseCombo(const StageSet& set, Vec2 customer, int comboCount) {
  if (set.design.service.praise == Praise::Labels) {
    return flyLabelToHud(set, format("+%d Combo", comboCount), {customer.x, kComboHeight});
  }
  const std::string picture = format("PA_Combo_Text_%d.png", comboPicture(comboCount));
  lingerThen(addSprite(set.play, picture, {customer.x, kComboHeight}, kFlyingOrder),
             moveBy(0.5, {0, 20}));
}

void praiseTip(const StageSet& set, Vec2 customer, int tip, bool comesWithCombo) {
  if (set.design.service.praise == Praise::Labels) {
    lingerThen(addLabel(set.play, "Tasty", kLabelStyle, customer + kTipLabelOffset, kFlyingOrder),
               moveBy(0.2, {0, 30}));
    // A tip that comes with a combo starts 32 higher, at 532 instead of 500, so the two labels do
    // not start on top of each other.
    return flyLabelToHud(set, format("+%d", tip),
                         {customer.x, comesWithCombo ? kHeightAboveCombo : kComboHeight});
  }
  const std::string picture =
      format("PA_Apperication_Text_%d.png", director().decorRandom().between(1, kTipPictures));
  lingerThen(addSprite(set.play, picture, customer + kTipPictureOffset, kFlyingOrder),
             moveBy(0.2, {0, 40}));
}

}  // namespace game::kitchens
