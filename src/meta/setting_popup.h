// The settings: a switch for the sound effects and one for the music.
#pragma once

#include "app/popup.h"

namespace game {

class Setting_Popup : public Popup {
 public:
  Setting_Popup();

 private:
  void CloseMethod();

  Sprite& window_;
  Button& effects_;
  Button& music_;
  Button& close_;
};

}  // namespace game
