/*
 * Guards the one input switch that all layers share. A layer turns input off when it is built and
 * on again by a named timer. A removed layer can no longer count on its timer, so onRemoved turns
 * input on itself, unless another layer still has a timer that will.
 */
#include "app/game_layer.h"

#include "app/shared_state.h"

namespace game {
namespace {

constexpr double kOpeningLock = 1.0;
constexpr double kBackKeyDelay = 2.0;
constexpr std::string_view kEnableTimer = "Touch_Enable";

// The constructor adds to this and the destructor takes away, so the pointers are to living
// layers.
std::vector<const GameLayer*> allLayers;

}  // namespace

GameLayer::GameLayer(std::string_view className) : className_(className) {
  allLayers.push_back(this);
  listen();
  scheduleOnce("KeyBackOn", kBackKeyDelay, [this] { KeyBackOn(); });
  lockInputFor(kOpeningLock);
}

GameLayer::~GameLayer() { std::erase(allLayers, this); }

void GameLayer::Touch_Enable() {
  director().input().setEnabled(true);
  KeyBackOn();
}

void GameLayer::Touch_Disable() {
  director().input().setEnabled(false);
  hearsBackKey_ = false;
}

void GameLayer::enableTouchAfter(double seconds, IfPending ifPending) {
  scheduleOnce(
      kEnableTimer, seconds, [this] { Touch_Enable(); }, ifPending);
}

void GameLayer::lockInputFor(double seconds) {
  Touch_Disable();
  enableTouchAfter(seconds);
}

Layer& GameLayer::addContentLayer(float zoom, int order) {
  Layer& content = addLayer(*this, order);
  // Only the width is narrowed: zoom 1.05 with Scale_XY 0.8 gives 0.84 across and 1.05 upwards.
  content.setScale(zoom * state.Scale_XY, zoom);
  return content;
}

// A pending timer counts only on a layer that is neither removed nor paused, since others cannot
// be relied on to fire.
bool GameLayer::willEnableTouch() const {
  return !isRemoved() && !isPaused() && isScheduled(kEnableTimer);
}

void GameLayer::onRemoved() {
  // The lock of a layer that has just opened is not cut short.
  if (isScheduled(kEnableTimer) && std::ranges::none_of(allLayers, &GameLayer::willEnableTouch)) {
    director().input().setEnabled(true);
  }
}

}  // namespace game
