// The level list, the first tab of a restaurant's hub. It joins the grid of levels to the start
// panel, runs the booster tutorials and launches the selected level. `SelectedLevelScreen` names
// the restaurant; the hub picks its background from the two flags that the list keeps up.
#pragma once

#include "app/game_layer.h"
#include "app/routes.h"
#include "levels/level_progress.h"

namespace game {

class BoosterButton;
class BoosterTutorial;
class LevelGrid;
class StartPanel;

class LevelScreen_Popup_1 : public GameLayer, public ShopTutorialHost {
 public:
  LevelScreen_Popup_1();

  // The shop that a booster tutorial opened has closed.
  void AfterIndication() override;

 private:
  // False when it finds nothing to play.
  bool selectAtOpening(int opened);
  void startTutorialIfDue();
  void refreshBoosters();
  void onButtonClick(int level);
  // Selects the level's first unfinished sub-level, or shows that it has none.
  void GetPlistData(int level);
  void GiftClickMethod();
  void OpenKeyFindPopup();
  // False when every listed key is won.
  bool FindKeyMethod();
  void HideAllItem();
  // A tap on any of the three pre-level boosters.
  void BurnProofUseMethod(BoosterButton& button);
  void PlayAction();
  void ReplacePlayArea();

  LevelRange range_;
  LevelGrid* grid_;
  StartPanel* panel_;
  BoosterTutorial* tutorial_ = nullptr;
};

}  // namespace game
