/*
 * Keeps each node's children sorted by draw order, and carries time, touches and drawing through
 * the tree. Actions and timers are both tasks in one list: starting one appends it, stopping one
 * only flags it, and `advance` drops the flagged ones once its loop is over. Removal likewise
 * detaches a node and hands it to the director, so that code still running inside it keeps a live
 * object. Positions pass from node to screen by multiplying transforms down from the root, and
 * touches come back through the inverse.
 */
#include "engine/node.h"

#include <numbers>

#include "engine/director.h"

namespace engine {

// The upper bound places the child behind siblings of its own order: an order 0 added to 0, 0, 5
// lands third. A child added under a node already removed is marked removed at once, so its
// `onRemoved` still runs.
void Node::adopt(std::unique_ptr<Node> child, int order) {
  child->parent_ = this;
  child->order_ = order;
  Node& added = *child;
  const auto place =
      std::ranges::upper_bound(children_, order, {}, [](const auto& node) { return node->order_; });
  children_.insert(place, std::move(child));
  if (isRemoved_) added.markRemoved();
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise destroy the
// node; the caller now owns it.
std::unique_ptr<Node> Node::detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::removeFromParent() {
  if (parent_ && !isRemoved_) director().discard(detach());
}

// Tasks are flagged last, so that one started by `onRemoved` is stopped too. They are not erased,
// as one of them may be running this very call.
void Node::markRemoved() {
  isRemoved_ = true;
  for (const auto& child : children_) child->markRemoved();
  onRemoved();
  for (const auto& task : tasks_) task->stopped = true;
}

// `detach` clears `parent_`, so the parent is read first. The node ends up after siblings of the
// new order; a root keeps its order.
void Node::setOrder(int order) {
  if (Node* above = parent_) above->adopt(detach(), order);
}

Transform Node::toParent() const {
  Transform transform{{scale_.x, 0}, {0, scale_.y}, position_};
  if (rotation_ != 0) {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180;
    transform.xAxis = Vec2{std::cos(radians), -std::sin(radians)} * scale_.x;
    transform.yAxis = Vec2{std::sin(radians), std::cos(radians)} * scale_.y;
  }
  // Shifts the origin so that the anchor lands on the position. A 100 by 50 node at (200, 100),
  // anchored at its middle and scaled by 2, starts at (100, 50).
  transform.origin = transform({-anchor_.x * size_.width, -anchor_.y * size_.height});
  return transform;
}

Transform Node::screenTransform() const {
  return parent_ ? parent_->screenTransform() * toParent() : toParent();
}

Vec2 Node::fromScreen(Vec2 screen) const {
  return screenTransform().inverse().value_or(Transform{})(screen);
}

// Clipping is tested against the upright box around each clipping node, this one included, but the
// last test is made in the node's own space, so a turned node is hit only within its true outline.
bool Node::isHit(Vec2 screen) const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->isVisible_) return false;
    if (node->clipsChildren_ && !node->boxOnScreen().contains(screen)) return false;
  }
  const auto toOwn = screenTransform().inverse();
  return toOwn && Box::of(size_).contains((*toOwn)(screen));
}

Node::Task& Node::start(Action action, std::string_view name, bool isTimer) {
  return *tasks_.emplace_back(
      std::make_unique<Task>(Task{std::move(action), name, isTimer, director().frame()}));
}

void Node::run(Action action, std::string_view name) { start(std::move(action), name, false); }

void Node::after(double seconds, Callback callback) {
  run(sequence({delay(seconds), call(std::move(callback))}));
}

void Node::stopAction(std::string_view name) {
  for (const auto& task : tasks_) task->stopped |= !task->isTimer && task->name == name;
}

// A callback waiting from `after` is an action as well, and is dropped with the rest.
void Node::stopActions() {
  for (const auto& task : tasks_) task->stopped |= !task->isTimer;
}

void Node::schedule(std::string_view name, Action action, IfPending ifPending) {
  if (ifPending == IfPending::Keep && isScheduled(name)) return;
  unschedule(name);
  start(std::move(action), name, true);
}

void Node::scheduleOnce(std::string_view name, double seconds, Callback callback,
                        IfPending ifPending) {
  // No longer pending when it fires, so that the callback may ask for it again.
  const auto fire = [this, name, callback = std::move(callback)] {
    unschedule(name);
    callback();
  };
  schedule(name, sequence({delay(seconds), call(fire)}), ifPending);
}

void Node::scheduleEvery(std::string_view name, double seconds, Callback callback,
                         IfPending ifPending) {
  schedule(name, forever(sequence({delay(seconds), call(std::move(callback))})), ifPending);
}

void Node::scheduleEveryFrame(std::string_view name, Callback callback) {
  schedule(name, forever(call(std::move(callback))), IfPending::Restart);
}

void Node::unschedule(std::string_view name) {
  for (const auto& task : tasks_) task->stopped |= task->isTimer && task->name == name;
}

bool Node::isScheduled(std::string_view name) const {
  return std::ranges::any_of(tasks_, [name](const auto& task) {
    return task->isTimer && !task->stopped && task->name == name;
  });
}

void Node::setTreePaused(bool paused) {
  isPaused_ = paused;
  for (const auto& child : children_) child->setTreePaused(paused);
}

// Each pass checks again for a pause or a removal that a callback may have caused. The reference
// to a task outlasts growth of the list, since tasks are held by pointer, and a task started in
// this frame is skipped until the next.
void Node::advance(std::int64_t frame, double seconds) {
  // By index, since a callback may add tasks.
  for (std::size_t i = 0; i < tasks_.size() && !isPaused_ && !isRemoved_; ++i) {
    Task& task = *tasks_[i];
    if (task.startFrame != frame && task.action.advance(*this, seconds, task.stopped)) {
      task.stopped = true;
    }
  }
  std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

void Node::collectBusy(std::vector<Node*>& out, bool isNoticeOpen) {
  if (isNoticeOpen && standsStillUnderNotices_) return;
  for (const auto& child : children_) child->collectBusy(out, isNoticeOpen);
  if (!tasks_.empty()) out.push_back(this);
}

// Relies on `children_` being sorted: negative orders come out before the node's own drawing, the
// others after it. A global order of 0 takes the parent's, and a clip narrows both the node and
// its children.
void Node::collectDrawings(const Drawing& above, Drawings& out) const {
  if (!isVisible_ || scale_.x == 0 || scale_.y == 0) return;
  Drawing own{.size = size_,
              .transform = above.transform * toParent(),
              .clip = above.clip,
              .opacity = opacity_,
              .globalOrder = globalOrder_ != 0 ? globalOrder_ : above.globalOrder};
  if (clipsChildren_) own.clip = own.clip.intersection(own.box());
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->order_ < 0; ++child) {
    (*child)->collectDrawings(own, out);
  }
  draw(own, out);
  for (; child != children_.end(); ++child) (*child)->collectDrawings(own, out);
}

}  // namespace engine
