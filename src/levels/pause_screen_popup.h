// The pause menu of every kitchen: the two sound switches, and the ways back to the level and to
// the map. The kitchen pauses itself, then adds the popup at kOrder.
#pragma once

#include <vector>

#include "app/popup.h"

namespace game {

class Pause_Screen_Popup : public Popup {
 public:
  static constexpr int kOrder = 10000;

  Pause_Screen_Popup();

 private:
  void ContinueMethod(Node& button);
  void BacktoMapMethod(Node& button);
  void CloseMethod();
  void ReplaceAction();

  struct Part {
    Node* node;
    double opensAfter;
    double closesAfter;
  };
  std::vector<Part> parts_;
};

}  // namespace game
