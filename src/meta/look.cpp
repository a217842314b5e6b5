#include "meta/look.h"

namespace game {
namespace {

constexpr double kScaleBeat = 0.1;
constexpr double kWobbleBeat = 0.2;

}  // namespace

void scaleThrough(Node& node, double delaySeconds, std::initializer_list<float> scales) {
  std::vector<Action> steps{delay(delaySeconds)};
  for (const float scale : scales) steps.push_back(scaleTo(kScaleBeat, scale));
  node.run(sequence(std::move(steps)));
}

void easeIn(Node& node, double delaySeconds) {
  node.setScale(0);
  scaleThrough(node, delaySeconds, {1.2f, 1.1f, 1});
}

Action wobble(Vec2 wide, Vec2 tall, Vec2 resting) {
  return sequence({scaleTo(kWobbleBeat, wide.x, wide.y), scaleTo(kWobbleBeat, tall.x, tall.y),
                   scaleTo(kWobbleBeat, resting.x, resting.y)});
}

}  // namespace game
