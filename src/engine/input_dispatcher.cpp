/*
 * Lists the listening nodes from front to back for each new touch, wheel turn or back key, and
 * offers the event down that list. The nodes that claim a touch are kept in `claimants_`, and its
 * moves and end go to them alone.
 */
#include "engine/input_dispatcher.h"

#include <utility>

#include "engine/director.h"

namespace engine {

void InputDispatcher::collect(Node& node, Listener above, std::vector<Listener>& out) {
  // A node without a global order of its own takes its parent's.
  const Listener own{&node, node.globalOrder_ != 0 ? node.globalOrder_ : above.globalOrder,
                     above.isInOverlay};
  auto child = node.children_.rbegin();
  // Children of order 0 or more lie in front of their parent, the others behind it. Stopping at
  // the first negative one relies on `children_` being sorted by order.
  for (; child != node.children_.rend() && (*child)->order_ >= 0; ++child) {
    collect(**child, own, out);
  }
  if (node.isListening_) out.push_back(own);
  for (; child != node.children_.rend(); ++child) collect(**child, own, out);
}

std::vector<InputDispatcher::Listener> InputDispatcher::listeners() const {
  std::vector<Listener> found;
  collect(director_.overlay(), {.isInOverlay = true}, found);
  if (Node* scene = director_.scene()) collect(*scene, {}, found);
  // The overlay comes first, then higher global orders. Ties keep the front-to-back order of the
  // tree.
  std::ranges::stable_sort(found, std::greater(), [](const Listener& listener) {
    return std::pair(listener.isInOverlay, listener.globalOrder);
  });
  return found;
}

bool InputDispatcher::hears(const Listener& listener) const {
  // Asked anew at each delivery, since an earlier listener may have removed or paused this one.
  if (listener.node->isRemoved() || listener.node->isPaused()) return false;
  return listener.isInOverlay || (isEnabled_ && !director_.isChangingScene());
}

void InputDispatcher::touchBegan(Vec2 point) {
  // A touch that never got its end is cancelled before its claimants are replaced.
  touchCancelled();
  for (const Listener& listener : listeners()) {
    const Claim claim = hears(listener) ? listener.node->touchBegan(point) : Claim::None;
    if (claim != Claim::None) claimants_.push_back(listener);
    if (claim == Claim::Swallow) break;
  }
}

void InputDispatcher::touchMoved(Vec2 point) {
  for (const Listener& listener : claimants_) {
    if (hears(listener)) listener.node->touchMoved(point);
  }
}

void InputDispatcher::touchEnded(Vec2 point) {
  // The list is emptied first, so a listener that starts or cancels a touch from here does not
  // disturb the loop.
  for (const Listener& listener : std::exchange(claimants_, {})) {
    if (hears(listener)) {
      listener.node->touchEnded(point);
    } else {
      listener.node->touchCancelled();
    }
  }
}

void InputDispatcher::touchCancelled() {
  for (const Listener& listener : std::exchange(claimants_, {})) listener.node->touchCancelled();
}

void InputDispatcher::wheelTurned(Vec2 point, float notches) {
  for (const Listener& listener : listeners()) {
    if (hears(listener) && listener.node->wheelTurned(point, notches)) break;
  }
}

void InputDispatcher::backKeyReleased() {
  for (const Listener& listener : listeners()) {
    if (hears(listener)) listener.node->backKeyReleased();
    // The topmost overlay listener stops the key even if it is paused, so the scene gets it only
    // when nothing in the overlay listens.
    if (listener.isInOverlay) break;
  }
}

void InputDispatcher::forgetRemoved() {
  // These are dropped without a call to `touchCancelled`.
  std::erase_if(claimants_, [](const Listener& listener) { return listener.node->isRemoved(); });
}

}  // namespace engine
