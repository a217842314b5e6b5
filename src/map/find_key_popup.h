// Tells how many keys the chosen, locked restaurant still needs. Its Find button leads to the hub
// where they are to be won.
#pragma once

#include "app/popup.h"

namespace game {

class MainLevelScreen;

class FindKey_Popup : public Popup {
 public:
  explicit FindKey_Popup(MainLevelScreen& map);

 private:
  struct Piece {
    Node* node;
    double opensAfter;
    double pulsesAfter;  // When the popup closes.
  };

  void FindKeyMethod();
  void CloseMethod();

  MainLevelScreen& map_;
  std::vector<Piece> pieces_;
};

}  // namespace game
