// Ends a level that the player has given up: it shows how near the goal came, and leads to a new
// try or to the map. It records nothing, so a new try keeps the level's rules and boosters.
#pragma once

#include "app/popup.h"

namespace game {

class LevelFailed_Popup : public Popup {
 public:
  static constexpr int kOrder = 10000;

  LevelFailed_Popup();

 private:
  void ContinueMethod();
  void CloseMethod();
  void ReplaceScreen();

  Label* title_;
  Button* retry_;
  Button* close_;
};

}  // namespace game
