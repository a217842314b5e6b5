/*
 * Keeps the grid, the start panel and the shared selection in step. Opening the list, tapping a
 * level and finding a key lead to GetPlistData, which selects a sub-level, fills the panel and
 * marks the grid; when no key is left to find, HideAllItem empties both instead. Play disables
 * touch, shows its press, has the chosen boosters spent and moves to the loading screen. A booster
 * tutorial, when one is due, is asked before a booster tap or Play takes effect.
 */
#include "levels/level_screen_popup.h"

#include "levels/booster_tutorial.h"
#include "levels/key_finder.h"
#include "levels/level_grid.h"
#include "levels/loading_screen.h"
#include "levels/start_panel.h"
#include "meta/main_shop_screen.h"

namespace game {
namespace {

constexpr int kKeyFinderOrder = 2;
// The shop ranks above the tutorial, which stays on this layer while the shop it led to is open.
constexpr int kTutorialOrder = 10;
constexpr int kRewardOrder = 10'000;
constexpr int kShopOrder = 100'000;
constexpr double kLockAfterTap = 0.1;
constexpr double kLockAfterFind = 0.6;

}  // namespace

LevelScreen_Popup_1::LevelScreen_Popup_1() : GameLayer("LevelScreen_Popup_1") {
  const int opened = openedLevel();
  // The range comes first, as the grid is built from it. The selection comes last in this
  // constructor, as it needs both grid and panel.
  range_ = listedLevels(state.SelectedLevelScreen, opened);
  grid_ = &add(std::make_unique<LevelGrid>(
      range_, opened, [this](int level) { onButtonClick(level); }, [this] { GiftClickMethod(); }));
  grid_->glideTo(scrollPercent(state.SelectedLevelScreen, opened));
  panel_ = &add(std::make_unique<StartPanel>(
      [this](BoosterButton& button) { BurnProofUseMethod(button); }, [this] { PlayAction(); }));
  // With nothing to play the selection is an old one, perhaps of another restaurant.
  if (selectAtOpening(opened)) startTutorialIfDue();
}

bool LevelScreen_Popup_1::selectAtOpening(int opened) {
  // Past the listed levels, the last one is selected first, and the search for a missing key then
  // decides what is shown.
  if (opened > range_.last) {
    GetPlistData(range_.last);
  } else if (opened >= range_.first && firstUnfinishedSubLevel(opened)) {
    GetPlistData(opened);
    return true;
  }
  return FindKeyMethod();
}

void LevelScreen_Popup_1::startTutorialIfDue() {
  // Reads the shared selection, so it must run after selectAtOpening has set it.
  const PreLevelBooster* booster =
      BoosterTutorial::boosterIntroducedAt(state.SelectedLevel, state.SelectedSubLevel);
  if (!booster) return;
  tutorial_ = &add(std::make_unique<BoosterTutorial>(*booster), kTutorialOrder);
  grid_->setEnabled(false);
  refreshBoosters();
}

void LevelScreen_Popup_1::refreshBoosters() {
  for (BoosterButton* button : panel_->boosters()) button->refresh();
}

void LevelScreen_Popup_1::onButtonClick(int level) {
  logButton();
  if (firstUnfinishedSubLevel(level)) {
    lockInputFor(kLockAfterTap);
    playSound("Common_Tap.wav");
  }
  GetPlistData(level);
}

void LevelScreen_Popup_1::GetPlistData(int level) {
  const auto unfinished = firstUnfinishedSubLevel(level);
  // A completed level shows its first sub-level without selecting it.
  const int selected = unfinished.value_or(state.SelectedSubLevel);
  const int shown = unfinished.value_or(1);
  panel_->showLevel(level, shown, selectLevel(level, shown));
  grid_->markSelected(level);
  // Written after selectLevel, so that the value picked above stands whatever that call leaves
  // here. For a completed level the panel shows 1, while an earlier selection of 3 stays 3.
  state.SelectedSubLevel = selected;
  // The two flags tell three cases apart: a completed level sets this one, HideAllItem sets the
  // other, and an unfinished level clears both.
  state.istextureChnage = !unfinished;
  state.istextureChnage2 = false;
}

void LevelScreen_Popup_1::GiftClickMethod() {
  if (keysHeld() < kKeysForGift) {
    OpenKeyFindPopup();
    return;
  }
  add(routes.rewardScreen(), kRewardOrder);
  grid_->stopGiftPulse();
}

void LevelScreen_Popup_1::OpenKeyFindPopup() {
  const auto onFind = [this] {
    if (FindKeyMethod()) lockInputFor(kLockAfterFind);
  };
  add(std::make_unique<KeyFinder>(onFind), kKeyFinderOrder);
}

bool LevelScreen_Popup_1::FindKeyMethod() {
  if (const auto level = nextLevelWithKey(range_)) {
    GetPlistData(*level);
    return true;
  }
  HideAllItem();
  return false;
}

void LevelScreen_Popup_1::HideAllItem() {
  panel_->hide();
  grid_->markSelected(std::nullopt);
  state.istextureChnage = false;
  state.istextureChnage2 = true;
}

void LevelScreen_Popup_1::BurnProofUseMethod(BoosterButton& button) {
  if (tutorial_ && tutorial_->teaches(button.booster())) {
    // While the tutorial awaits the shop, a tap on its booster opens the shop and toggles nothing.
    // Otherwise the spotlight moves to Play and the tap goes on to toggle the button as usual.
    if (tutorial_->awaitsShop()) {
      tutorial_->leaveForShop();
      add(std::make_unique<MainShopScreen>(), kShopOrder);
      return;
    }
    tutorial_->spotlightPlay(StartPanel::kPlayAt);
  }
  button.toggle();
  if (tutorial_ && button.isChosen()) tutorial_->dismissCard();
}

void LevelScreen_Popup_1::AfterIndication() {
  refreshBoosters();
  if (tutorial_) tutorial_->returnFromShop();
}

void LevelScreen_Popup_1::PlayAction() {
  if (state.indicationShown || (tutorial_ && tutorial_->awaitsShop())) return;
  Touch_Disable();
  panel_->pressPlay([this] { ReplacePlayArea(); });
}

void LevelScreen_Popup_1::ReplacePlayArea() {
  // Must come before the scene change, while the buttons that know what was chosen are still
  // there.
  for (BoosterButton* button : panel_->boosters()) button->spendIfChosen();
  director().replaceScene(Loading_Screen::createScene(), Loading_Screen::kFadeSeconds);
}

}  // namespace game
