#include "app/motions.h"

namespace game {
namespace {

constexpr double kBeat = 0.1;
constexpr float kSwell = 1.2f;
constexpr float kDip = 0.9f;
constexpr double kHandFrame = 0.5;

Action scaleBeat(Vec2 scale) { return scaleTo(kBeat, scale.x, scale.y); }

}  // namespace

void scaleThrough(Node& node, double delaySeconds, std::initializer_list<float> scales) {
  std::vector<Action> steps{delay(delaySeconds)};
  for (const float scale : scales) steps.push_back(scaleTo(kBeat, scale));
  node.run(sequence(std::move(steps)));
}

void popIn(Node& node, double delaySeconds, Vec2 restingScale) {
  node.setScale(0);
  node.run(
      sequence({delay(delaySeconds), scaleBeat(restingScale * kSwell), scaleBeat(restingScale)}));
}

void popOut(Node& node, double delaySeconds) { scaleThrough(node, delaySeconds, {kSwell, 0}); }

void pressFeedback(Node& button, Callback action, Vec2 restingScale) {
  button.run(sequence({scaleBeat(restingScale * kDip), scaleBeat(restingScale),
                       action ? call(std::move(action)) : delay(0)}));
}

Action wobble(double beatSeconds, float stretch) {
  return sequence({scaleTo(beatSeconds, stretch, 1), scaleTo(beatSeconds, 1, stretch),
                   scaleTo(beatSeconds, 1)});
}

Sprite& addPointingHand(Node& parent, Vec2 at, int order) {
  Sprite& hand = addSprite(parent, "PA_Hand_1.png", at, order);
  hand.run(forever(animate(series("PA_Hand_%d.png", 1, 2), kHandFrame)));
  return hand;
}

}  // namespace game
