/*
 * Turns real time into fixed ticks and changes scenes between them. Within a tick nodes may ask
 * for a new scene or be discarded, but `settle` alone swaps the scenes and destroys what was
 * discarded, so the nodes being stepped stay in place.
 */
#include "engine/director.h"

#include <utility>

#include "engine/sprite.h"

namespace engine {
namespace {

constexpr int kMostCatchUpTicks = 5;

Director* current = nullptr;

}  // namespace

Director& director() { return *current; }

Director::Director(const Ports& ports) : ports_(ports), resources_(ports.files, ports.host) {
  // The members are built before this is set and destroyed after it is cleared, so a node's
  // constructor or destructor must not call `director()` at those times.
  current = this;
}

Director::~Director() { current = nullptr; }

void Director::replaceScene(Scene scene, double fadeSeconds) {
  if (nextScene_) discard(std::move(nextScene_));
  nextScene_ = std::move(scene);
  nextFade_ = fadeSeconds;
}

void Director::discard(std::unique_ptr<Node> node) {
  // The node lives on, marked as removed, until `settle`, since `busy_` or the input may still
  // point to it.
  discarded_.emplace_back(std::move(node))->markRemoved();
}

void Director::tick() {
  settle();
  ++frame_;
  fadeLeft_ = fadeLeft_ > kTick + kTimeTolerance ? fadeLeft_ - kTick : 0;
  busy_.clear();
  overlay_.collectBusy(busy_, false);
  if (scene_) scene_->collectBusy(busy_, isNoticeOpen());
  for (Node* node : busy_) node->advance(frame_, kTick);
  readUnreadPicturesAgain();
  settle();
}

// Pictures that could not be read for want of open files or memory are asked for again now and
// then, and the sprites made without them take their sizes once they are read.
void Director::readUnreadPicturesAgain() {
  // Half a second of game time.
  constexpr std::int64_t kTicksBetweenTries = 30;
  if (frame_ % kTicksBetweenTries != 0) return;
  const std::vector<std::string> read = resources_.readUnreadAgain();
  if (read.empty()) return;
  for (Node* root : {scene_.get(), nextScene_.get(), fadingScene_.get(), &overlay_}) {
    if (root) sizeSpritesShowing(*root, read);
  }
}

void Director::settle() {
  if (nextScene_) {
    if (scene_) scene_->markRemoved();
    // Must come before any node is destroyed, as the input holds bare pointers.
    input_.forgetRemoved();
    fadingScene_ = std::exchange(scene_, std::move(nextScene_));
    fadeSeconds_ = fadeLeft_ = nextFade_;
  }
  input_.forgetRemoved();
  // The old scene goes at half of the fade, when the screen is black. Without a fade both sides
  // are 0 and it goes at once.
  if (fadeLeft_ <= fadeSeconds_ / 2) fadingScene_.reset();
  discarded_.clear();
  ports_.store.commit();
}

void Director::advance(double seconds) {
  if (!isRunning_) return;
  // A stall of 1 s runs 5 ticks and the rest is dropped.
  due_ = std::min(due_ + seconds, kMostCatchUpTicks * kTick);
  for (; due_ + kTimeTolerance >= kTick; due_ -= kTick) tick();
  settle();
}

Drawings Director::drawings() const {
  Drawings all;
  if (const Node* shown = fadingScene_ ? fadingScene_.get() : scene_.get()) {
    shown->collectDrawings({}, all);
  }
  // Sorted before the fade and the overlay are added, so no global order lifts a scene's drawing
  // over them.
  if (!std::ranges::is_sorted(all, {}, &Drawing::globalOrder)) {
    std::ranges::stable_sort(all, {}, &Drawing::globalOrder);
  }
  if (fadeLeft_ > 0) {
    // Rises from 0 to 1 at half time and falls again: of a 1 s fade, 0.5 s left gives 1 and 0.25 s
    // left gives 0.5.
    const double darkness = 1 - std::abs(2 * fadeLeft_ / fadeSeconds_ - 1);
    all.push_back(
        {.content = kBlack, .size = kDesignSize, .opacity = static_cast<int>(darkness * kOpaque)});
  }
  overlay_.collectDrawings({}, all);
  std::erase_if(all, [](const Drawing& one) { return one.box().intersection(one.clip).isEmpty(); });
  return all;
}

}  // namespace engine
