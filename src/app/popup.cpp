/*
 * Builds a popup's dim and content and sees that it closes only once. beginClose plays the sound,
 * turns away repeated calls, puts a shield over the controls, locks input and leaves the closing
 * step to a timer.
 */
#include "app/popup.h"

#include <utility>

namespace game {
namespace {

constexpr int kContentOrder = 2;
// Over the popup's own parts, and under any popup that it opens.
constexpr int kShieldOrder = 9999;

class TouchShield : public Node {
 public:
  explicit TouchShield(const Node* unshielded) : unshielded_(unshielded) { listen(); }

 private:
  Claim touchBegan(Vec2 point) override {
    // Claim::None leaves the touch to what lies below, which is how the unshielded control still
    // hears it.
    return unshielded_ && unshielded_->isHit(point) ? Claim::None : Claim::Swallow;
  }

  const Node* unshielded_;
};

}  // namespace

Button& addDim(Node& parent, int opacity, int order) {
  Button& dim = addButton(parent, "BlackBG_2.png", kScreenCentre, nullptr, order);
  dim.setOpacity(opacity);
  return dim;
}

// content_ must be initialised before dim_, which may be placed inside it.
Popup::Popup(std::string_view className, const Look& look)
    : GameLayer(className),
      content_(addContentLayer(look.zoom, kContentOrder)),
      dim_(addDim(look.dimZoomsToo ? content_ : *this, look.dimOpacity)) {
  if (look.stopsEffects) sound().stopEffects();
  if (!look.openSound.empty()) playSound(look.openSound);
}

bool Popup::beginClose(const Closing& closing, Callback closingStep) {
  if (!closing.sound.empty()) playSound(closing.sound);
  if (std::exchange(isClosing_, true)) return false;
  if (closing.shieldsControls) add(std::make_unique<TouchShield>(closing.unshielded), kShieldOrder);
  // With the default times input returns after 0.45 s, just ahead of the closing step at 0.5 s.
  if (closing.inputLock > 0) lockInputFor(closing.inputLock);
  after(closing.seconds, std::move(closingStep));
  return true;
}

}  // namespace game
