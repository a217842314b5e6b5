// The strip that stays in place above the scrolling map: the balances, and the buttons of the
// settings, the shop and the free rewards.
#pragma once

#include "app/game_layer.h"

namespace game {

class MapPanel : public Node {
 public:
  // The buttons' popups open on the map.
  explicit MapPanel(GameLayer& map);

 private:
  void CoinUpdate();

  Label* coins_;
  Label* gems_;
};

}  // namespace game
