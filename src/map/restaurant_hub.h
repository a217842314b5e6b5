// The hub of the chosen restaurant, over the world map: a frame with three tab buttons, which shows
// the level list, the ingredient upgrades or the equipment upgrades. The five hubs differ only in
// their row of the table in restaurant_hub.cpp.
#pragma once

#include "app/popup.h"

namespace game {

struct HubDesign;

class RestaurantHub : public Popup {
 public:
  RestaurantHub();

 private:
  void addFrame();
  void addButtons();
  // Button1Action, Button2Action and Button3Action in one.
  void ButtonAction(int tab);
  void showTab(int tab);
  void followLevelList();
  void TextureChanage();
  void CloseMethod();
  bool isHeldByTutorial() const;
  Button& tabButton(int tab) { return *buttons_.at(tab); }

  const HubDesign& design_;
  // Decided before the level list is built, which may select another sub-level.
  const bool areTabsLocked_;
  Sprite* background_ = nullptr;
  std::vector<Button*> buttons_;  // The close button, then the tabs' from 1.
  Node* shownTab_ = nullptr;
};

}  // namespace game
