// Hands the finger, the wheel and the back key to the nodes that listen, topmost first. The overlay
// always gets them; the scene only while the dispatcher's one switch is on.
#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

class Director;

class InputDispatcher {
 public:
  explicit InputDispatcher(Director& director) : director_(director) {}

  // One switch, not a counter.
  void setEnabled(bool enabled) { isEnabled_ = enabled; }
  bool isEnabled() const { return isEnabled_; }

  // Points are in the design space.
  void touchBegan(Vec2 point);
  void touchMoved(Vec2 point);
  void touchEnded(Vec2 point);
  void touchCancelled();
  void wheelTurned(Vec2 point, float notches);
  void backKeyReleased();

  // Before removed nodes are destroyed.
  void forgetRemoved();

 private:
  struct Listener {
    Node* node;
    int globalOrder;
    bool isInOverlay;
  };

  static void collect(Node& node, Listener above, std::vector<Listener>& out);
  std::vector<Listener> listeners() const;
  bool hears(const Listener& listener) const;

  Director& director_;
  bool isEnabled_ = true;
  std::vector<Listener> claimants_;
};

}  // namespace engine
