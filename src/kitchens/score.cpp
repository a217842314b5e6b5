#include "kitchens/score.h"

#include "app/daily_tasks.h"
#include "app/first_launch.h"
#include "kitchens/praise.h"

namespace game::kitchens {
namespace {

constexpr int kShortestCombo = 3;
// Every tip and every combo bonus comes with it, though no tally counts it.
constexpr int kExtraCoin = 1;

}  // namespace

int priceOf(const Dish& dish) {
  int price = std::max(0, cappedSum(savedInt(dish.plusRiseOf), -firstLaunchValue(dish.plusRiseOf)));
  for (const StoreKey& part : dish.paidFor) price = cappedSum(price, std::max(0, savedInt(part)));
  return state.DoubleMoneyUse ? cappedSum(price, price) : price;
}

Score::Score(const StageSet& set, Hud& hud) : set_(set), hud_(hud) {
  for (const Dish& dish : set.design.dishes) prices_[dish.code] = priceOf(dish);
  state.TotalTipsCNT = 0;
  state.TotalComboCNT = 0;
}

int Score::reached() const {
  if (set_.level.goalMode == GoalMode::Hearts) return hearts_;
  return set_.level.goalMode == GoalMode::Dishes ? dishes_ : coins_;
}

void Score::addDish(int code, Vec2 customer) {
  coins_ = cappedSum(coins_, prices_[code]);
  if (set_.level.goalMode == GoalMode::Dishes) ++dishes_;
  if (set_.design.service.countsDishesTask) countForTask(DailyTask::Dishes);
  ComboMethod(customer);
  hud_.showProgress(reached());
}

void Score::ComboMethod(Vec2 customer) {
  hud_.runComboWindow(++comboCount_, [this] { ResetCombo(); });
  if (comboCount_ < kShortestCombo) return;
  const std::vector<int>& bonuses = set_.design.service.comboBonuses;
  const int bonus = bonuses[std::min<int>(comboCount_ - kShortestCombo, bonuses.size() - 1)];
  coins_ = cappedSum(coins_, bonus + kExtraCoin);
  state.TotalComboCNT += bonus;
  countForTask(DailyTask::Combos, bonus);
  praiseCombo(set_, customer, comboCount_);
}

void Score::AddTips(int itemCount, Vec2 customer) {
  coins_ = cappedSum(coins_, itemCount + kExtraCoin);
  state.TotalTipsCNT += itemCount;
  if (set_.level.goalMode == GoalMode::Hearts) ++hearts_;
  countForTask(DailyTask::Tips);
  praiseTip(set_, customer, itemCount, comboCount_ >= kShortestCombo);
  hud_.showProgress(reached());
}

void Score::handOverCoins() const { state.CurrentViewCoin = coins_; }

void Score::handOverResults() const {
  handOverCoins();
  state.CurrentViewDish = dishes_;
  state.CurrentViewSmiley = hearts_;
}

}  // namespace game::kitchens
