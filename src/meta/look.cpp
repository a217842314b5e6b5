/*
 * Builds scaling motions from timed steps; a wobble takes three beats of 0.2 seconds and ends on
 * the resting scale it is given.
 */
#include "meta/look.h"

namespace game {
namespace {

constexpr double kWobbleBeat = 0.2;

}  // namespace

void easeIn(Node& node, double delaySeconds) {
  node.setScale(0);
  scaleThrough(node, delaySeconds, {1.2f, 1.1f, 1});
}

Action wobble(Vec2 wide, Vec2 tall, Vec2 resting) {
  return sequence({scaleTo(kWobbleBeat, wide.x, wide.y), scaleTo(kWobbleBeat, tall.x, tall.y),
                   scaleTo(kWobbleBeat, resting.x, resting.y)});
}

}  // namespace game
