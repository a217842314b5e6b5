// A node of the scene tree. It has a place in its parent, owns its children, and carries the
// actions and timers that change it. A child's position counts from its parent's bottom left.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/drawing.h"

namespace engine {

// What a listener does with a touch that begins: nothing, follow it and let the nodes below have
// it too, or keep it to itself.
enum class Claim { None, Share, Swallow };

// What asking for a timer that is already pending does.
enum class IfPending { Restart, Keep };

class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // ---- The tree. Equal orders draw in order of adding, negative ones behind the parent.

  template <class T>
  T& add(std::unique_ptr<T> child, int order = 0) {
    T& added = *child;
    adopt(std::move(child), order);
    return added;
  }
  template <class T, class... Arguments>
  T& addAt(Vec2 position, int order, Arguments&&... arguments) {
    T& added = add(std::make_unique<T>(std::forward<Arguments>(arguments)...), order);
    added.setPosition(position);
    return added;
  }
  // Safe inside the node's own callback: the node lives until the frame ends, but does no more.
  void removeFromParent();
  void setOrder(int order);
  // Draws the node and its children over everything of a lower global order; usually 0.
  void setGlobalOrder(int order) { globalOrder_ = order; }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  bool isRemoved() const { return isRemoved_; }
  template <class T>
  T* ancestor() const {
    for (Node* above = parent_; above; above = above->parent_) {
      if (auto* found = dynamic_cast<T*>(above)) return found;
    }
    return nullptr;
  }
  // The class name of a screen, popup or tab; empty for other nodes.
  virtual std::string_view className() const { return {}; }

  // ---- Place and look. The position is where the anchor, a fraction of the size, lies.

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float x, float y) { scale_ = {x, y}; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  float rotation() const { return rotation_; }
  void setRotation(float clockwiseDegrees) { rotation_ = clockwiseDegrees; }
  int opacity() const { return opacity_; }
  // The node's own, 0 to 255; its children keep theirs.
  void setOpacity(int opacity) { opacity_ = opacity; }
  bool isVisible() const { return isVisible_; }
  void setVisible(bool visible) { isVisible_ = visible; }
  void show() { isVisible_ = true; }
  void hide() { isVisible_ = false; }

  virtual Transform toParent() const;
  Vec2 fromScreen(Vec2 screen) const;
  Box boxOnScreen() const { return screenTransform().boxAround(size_); }
  // Opacity 0 is still hit; scale 0, a hidden ancestor or a clipped area is not.
  bool isHit(Vec2 screen) const;

  // ---- Actions and timers. Their time begins with the next frame.

  // A name, which must outlive the node, lets the action be stopped alone.
  void run(Action action, std::string_view name = {});
  void after(double seconds, Callback callback);
  void stopAction(std::string_view name);
  void stopActions();

  // A node has at most one timer of each name. A name must outlive the node: use a literal.
  void scheduleOnce(std::string_view name, double seconds, Callback callback,
                    IfPending ifPending = IfPending::Restart);
  void scheduleEvery(std::string_view name, double seconds, Callback callback,
                     IfPending ifPending = IfPending::Restart);
  void scheduleEveryFrame(std::string_view name, Callback callback);
  void unschedule(std::string_view name);
  bool isScheduled(std::string_view name) const;

  // Holds this node's actions, timers and touch listener, not its children's.
  void setPaused(bool paused) { isPaused_ = paused; }
  void setTreePaused(bool paused);
  bool isPaused() const { return isPaused_; }
  // While a notice is open, the actions and timers of this node and all in it wait, whatever
  // else has paused them or not. For play that must not run on unseen.
  void standStillUnderNotices() { standsStillUnderNotices_ = true; }

 protected:
  // ---- Input, for a node that listens. Points are in the screen's design space.

  void listen() { isListening_ = true; }
  virtual Claim touchBegan(Vec2 /*point*/) { return Claim::None; }
  virtual void touchMoved(Vec2 /*point*/) {}
  virtual void touchEnded(Vec2 /*point*/) {}
  virtual void touchCancelled() {}
  // True when the nodes below are not to have it.
  virtual bool wheelTurned(Vec2 /*point*/, float /*notches*/) { return false; }
  virtual void backKeyReleased() {}

  // `own` is filled in but for its content.
  virtual void draw(Drawing /*own*/, Drawings& /*out*/) const {}
  // The node has left the tree, by itself, with an ancestor or with its scene.
  virtual void onRemoved() {}
  void clipChildren() { clipsChildren_ = true; }

 private:
  friend class Director;
  friend class InputDispatcher;

  struct Task {
    Action action;
    std::string_view name;
    bool isTimer = false;
    std::int64_t startFrame = 0;
    bool stopped = false;
  };

  void adopt(std::unique_ptr<Node> child, int order);
  std::unique_ptr<Node> detach();
  void markRemoved();
  Transform screenTransform() const;
  Task& start(Action action, std::string_view name, bool isTimer);
  void schedule(std::string_view name, Action action, IfPending ifPending);
  void advance(std::int64_t frame, double seconds);
  void collectBusy(std::vector<Node*>& out, bool isNoticeOpen);
  void collectDrawings(const Drawing& above, Drawings& out) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Task>> tasks_;
  int order_ = 0;
  int globalOrder_ = 0;
  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  int opacity_ = kOpaque;
  bool isVisible_ = true;
  bool isPaused_ = false;
  bool isRemoved_ = false;
  bool isListening_ = false;
  bool clipsChildren_ = false;
  bool standsStillUnderNotices_ = false;
};

// The root of what one screen shows.
using Scene = std::unique_ptr<Node>;

}  // namespace engine
