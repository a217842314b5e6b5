// A popup: a dim that swallows every tap, and a content layer above it. Once it has begun to close
// it ignores its controls, unless its closing says otherwise. Open one with
// parent.add(std::make_unique<SomePopup>(), order).
#pragma once

#include "app/game_layer.h"

namespace game {

// The black picture over the whole screen, as a button that does nothing.
Button& addDim(Node& parent, int opacity, int order = 0);

class Popup : public GameLayer {
 public:
  struct Look {
    float zoom = 1;
    int dimOpacity = 200;
    std::string_view openSound = "2_tip_open.wav";  // Empty for none.
    bool dimZoomsToo = false;                       // The dim lies in the content layer.
    bool stopsEffects = false;                      // Before the open sound.
  };
  struct Closing {
    double inputLock = 0.45;  // 0 leaves input alone.
    double seconds = 0.5;
    std::string_view sound = "PopupCloseSound.wav";  // Empty for none.
    // Off only where no control can freeze input or lose a reward while the popup goes.
    bool shieldsControls = true;
    // A control that the shield lets taps through to, such as a close that is heard at every tap.
    const Node* unshielded = nullptr;
  };

  Popup(std::string_view className, const Look& look);

 protected:
  Layer& content() { return content_; }
  Node& dim() { return dim_; }
  // Begins to close, and runs the closing step when the time is up; the parts' shrinking is the
  // caller's. False when the popup is closing already: then only the closing sound plays again, as
  // it does at every close.
  bool beginClose(const Closing& closing, Callback closingStep);

 private:
  Layer& content_;
  Node& dim_;
  bool isClosing_ = false;
};

}  // namespace game
