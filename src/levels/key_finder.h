// The small popup behind a gift box that still lacks keys: it tells how many are won, and offers to
// find the next one.
#pragma once

#include "app/prelude.h"

namespace game {

class KeyFinder : public Layer {
 public:
  explicit KeyFinder(Callback onFind);

 private:
  void OpenKeyPopupClose();

  Button* find_;
  Button* close_;
};

}  // namespace game
