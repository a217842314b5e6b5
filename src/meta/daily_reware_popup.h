// The five-day reward. The world map moves the day on; this popup pays that day's prize as it is
// built, so that leaving the game cannot lose it. Its claim button only plays the collection.
#pragma once

#include "app/popup.h"

namespace game {

class DailyReware_Popup : public Popup {
 public:
  DailyReware_Popup();

 private:
  void addDay(int day);
  void AfterClaim();
  void OpenBox();
  void flyToWallet(Vec2 from);
  void ReplaceLevel();

  int today_;              // 0 when the saved day is none of the five.
  Sprite* box_ = nullptr;  // Only on the last day.
};

}  // namespace game
