// The offer to pay for an upgrade step with all coins plus gems. It is a part of its tab: unlike
// the other popups it locks no input while it opens, and the tab does the buying.
#pragma once

#include "app/prelude.h"

namespace game {

class TopUpPopup : public Node {
 public:
  static constexpr double kClosingSeconds = 0.3;

  TopUpPopup(int price, int gems, Callback onBuy, Callback onClose);

  // Its buttons stop working at once; it shrinks and removes itself.
  void close();

 private:
  void addTerms(int price, int gems);

  Layer& body_;
  std::vector<Button*> buttons_;
};

}  // namespace game
