// The shape that every screen, popup and tab shares. Building one locks all input for a second; it
// then hears touches without swallowing them; and the back key closes nothing.
#pragma once

#include "app/prelude.h"

namespace game {

class GameLayer : public Layer {
 public:
  // The name must outlive the layer: use a literal.
  explicit GameLayer(std::string_view className);
  ~GameLayer() override;

  std::string_view className() const final { return className_; }

  void KeyBackOn() { hearsBackKey_ = true; }
  bool hearsBackKey() const { return hearsBackKey_; }
  // These switch the input of the whole game.
  void Touch_Enable();
  void Touch_Disable();
  // Should the layer be removed before then, input comes back all the same.
  void enableTouchAfter(double seconds, IfPending ifPending = IfPending::Restart);
  void lockInputFor(double seconds);

 protected:
  // A layer of content, scaled about the screen's centre by `zoom` and narrowed by Scale_XY.
  Layer& addContentLayer(float zoom, int order = 0);

  Claim touchBegan(Vec2 /*point*/) override { return Claim::Share; }
  void backKeyReleased() override { hearsBackKey_ = false; }
  // An override must call this one.
  void onRemoved() override;

 private:
  bool willEnableTouch() const;

  std::string_view className_;
  bool hearsBackKey_ = false;
};

// A new scene that holds one new screen.
template <class ScreenLayer>
Scene sceneOf() {
  auto scene = std::make_unique<Node>();
  scene->add(std::make_unique<ScreenLayer>());
  return scene;
}

}  // namespace game
