/*
 * Draws the top row and keeps it current. Construction places the panel, then the count, goal and
 * combo inside it, and keeps pointers to the parts that change; the update methods later write
 * only to those. A new value replaces the running animation of its bar, so quick updates do not
 * pile up.
 */
#include "kitchens/hud/hud.h"

#include "app/shared_state.h"
#include "kitchens/hud/goal_look.h"

namespace game::kitchens {
namespace {

// In the panel.
constexpr Vec2 kCountIconAt{31, 36};
constexpr Vec2 kCountAt{72, 34};
constexpr Vec2 kGoalIconAt{134, 31};
constexpr Vec2 kGoalBarAt{269, 47};
constexpr Vec2 kGoalLabelAt{397, 43};
constexpr Vec2 kComboBarAt{354, 17};
constexpr Vec2 kComboRingAt{274, 17};
constexpr float kCountRoom = 44;
// Between the goal bar's end and the panel's edge: "0/1220" fits at the goal's full size.
constexpr float kGoalLabelRoom = 76;

constexpr TextStyle kCountStyle{.size = 30, .color = {148, 42, 33}};
constexpr TextStyle kGoalStyle{.size = 22, .color = {90, 20, 26}};
constexpr double kGoalBarSeconds = 0.5;
constexpr double kComboWindow = 2;
// Five dishes fill the bar: 5 x 20 = 100.
constexpr float kComboBarStep = 20;

struct PreLevelIcon {
  bool SharedState::*isInUse;
  const char* picture;
  float x;
};

constexpr PreLevelIcon kPreLevelIcons[] = {
    {&SharedState::BurnproofUse, "VP_Booster_Icon_1.png", 254},
    {&SharedState::InstantCookUse, "VP_Booster_Icon_3.png", 913},
    {&SharedState::DoubleMoneyUse, "VP_Booster_Icon_4.png", 852},
};

// The bar is a child of its track and sits at the track's centre, so one position places both.
ProgressDisplay& addBar(Node& panel, std::string_view track, std::string_view bar, Vec2 at) {
  Sprite& behind = addSprite(panel, track, at);
  return addProgress(behind, bar, Sweep::FromLeft, behind.size().centre());
}

}  // namespace

Hud::Hud(const StageSet& set)
    : goal_(set.level.goal),
      pauseButton_(addHudSprite(*this, "KD_PA_Pause.png", set.design.hud.pauseButton)) {
  Sprite& panel = addHudSprite(*this, "KD_PA_Panel.png", set.design.hud.panel);
  addCount(panel, set);
  addGoal(panel, set.level.goalMode);
  addCombo(panel);
  addPreLevelIcons(set.design.hud.preLevelIconsY);
}

void Hud::addCount(Node& panel, const StageSet& set) {
  const bool showsClock = set.level.isTimed && set.design.hud.showsClockIcon;
  addSprite(panel, showsClock ? "KD_PA_Clock_Icon.png" : "KD_PA_Customer_Icon.png", kCountIconAt);
  // Timed levels show the number of customers too, until showCount() is first called with the
  // seconds.
  count_ = &addLabel(panel, std::to_string(set.level.customers.size()), kCountStyle, kCountAt);
}

void Hud::addGoal(Node& panel, GoalMode mode) {
  goalBar_ = &addBar(panel, "KD_PA_ProgressBG.png", "KD_PA_Progress.png", kGoalBarAt);
  addSprite(panel, goalLook(mode).hudIcon, kGoalIconAt);
  goalLabel_ = &addLabel(panel, "", kGoalStyle, kGoalLabelAt);
  // Uses goal_, goalBar_ and goalLabel_, so it has to come after they are set.
  showProgress(0);
}

void Hud::addCombo(Node& panel) {
  comboBar_ = &addBar(panel, "KD_PA_Combo_ProgressBG.png", "KD_PA_Combo_Progress.png", kComboBarAt);
  addSprite(panel, "KD_PA_Btn_Round_Red.png", kComboRingAt);
  // Added after the red ring, so it covers it; as the green sweeps away, the red shows through.
  comboRing_ = &addProgress(panel, "KD_PA_Btn_Round_Green.png", Sweep::Anticlockwise, kComboRingAt);
  comboRing_->setPercent(100);
  addSprite(panel, "KD_PA_Combo_UpperParts.png", kComboBarAt);
}

void Hud::addPreLevelIcons(float y) {
  for (const PreLevelIcon& icon : kPreLevelIcons) {
    if (state.*icon.isInUse) addHudSprite(*this, icon.picture, {icon.x, y});
  }
}

void Hud::showCount(int customersOrSeconds) {
  count_->setText(std::to_string(customersOrSeconds));
  fitInto(*count_, kCountRoom);
}

void Hud::showProgress(int reached) {
  goalLabel_->setText(format("%d/%d", reached, goal_));
  fitInto(*goalLabel_, kGoalLabelRoom);
  goalBar_->stopActions();
  // 100.0 keeps the division fractional, and floor rounds down to a whole percent: 1219 of 1220
  // gives 99, so the bar is not full before the goal is reached.
  goalBar_->run(progressTo(kGoalBarSeconds, std::floor(100.0 * reached / goal_)));
}

void Hud::runComboWindow(int comboCount, Callback atEnd) {
  comboBar_->setPercent(comboCount * kComboBarStep);
  // Drops the previous window together with its atEnd, so a dish served in time keeps the combo
  // and only the last window's callback runs.
  comboRing_->stopActions();
  comboRing_->run(sequence({progressFromTo(kComboWindow, 100, 0),
                            call([this] { comboBar_->setPercent(0); }), call(std::move(atEnd))}));
}

}  // namespace game::kitchens
