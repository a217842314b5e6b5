// Congratulates the player on reaching a new restaurant, or on passing the last gate.
#pragma once

#include "app/popup.h"

namespace game {

class MainLevelScreen;

class PlayArea_Done_Popup : public Popup {
 public:
  explicit PlayArea_Done_Popup(MainLevelScreen& map);

 private:
  void ClaimAction();

  MainLevelScreen& map_;
};

}  // namespace game
