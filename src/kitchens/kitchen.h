// The screen on which one attempt at a level is played. All six kitchens are this class with
// their own tables: it builds the parts, connects them, and leads the level from the start panel to
// its one outcome.
#pragma once

#include "app/routes.h"
#include "kitchens/level_clock.h"
#include "kitchens/level_rules.h"
#include "kitchens/tutorial/booster_introduction.h"
#include "kitchens/tutorial/guide.h"

namespace game::kitchens {

class Kitchen : public GameLayer, public LevelHost {
 public:
  // For the selected level.
  static Scene createScene(int number);
  explicit Kitchen(int number);

  int kitchenNumber() const override { return number_; }
  void ResumeView() override;
  void AddCustomerMethod() override;
  void AfterAddTimePopup() override;

 private:
  // A missed goal goes back to playing when a rescue is granted.
  enum class Phase { Opening, Playing, Won, Missed };

  Counter& addCounter();
  Worktop& addWorktop();

  void StartPlayArea();
  void ViewMethodStart();
  void touchEnded(Vec2 point) override;
  bool tapBoosters(Vec2 point);

  void PauseView();
  void setHeld(bool held);
  void openPausePopup();
  void customerDeparted(int customersLeft);
  void breakRule(const Rule& rule, Vec2 where);
  void OpenSecondChancePopup();
  void LevelComplete();
  void win();
  void CallLevelCompletePopup();
  void offerRescue();
  void AddCustomerPopupOpen();
  void AddTimePopupOpen();

  int number_;
  StageSet set_;
  Counter& counter_;
  Sprite& curtain_;
  Worktop& worktop_;
  Hud& hud_;
  Score score_;
  Service service_;
  Boosters boosters_;
  LevelRules rules_;
  LevelClock clock_;
  std::optional<Guide> guide_;
  std::optional<BoosterIntroduction> introduction_;
  Phase phase_ = Phase::Opening;
};

}  // namespace game::kitchens
