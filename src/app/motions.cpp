/*
 * Builds the shared motions from timed scale steps and picture frames. The pop and press helpers
 * chain beats of 0.1 s into one sequence on the node; the hand helpers loop two pictures and work
 * out a rotation from the fingertip's offset.
 */
#include "app/motions.h"

#include <numbers>

namespace game {
namespace {

constexpr double kBeat = 0.1;
constexpr float kSwell = 1.2f;
constexpr float kDip = 0.9f;
constexpr double kHandFrame = 0.5;
constexpr Vec2 kFingertip{-52, 29};  // From the centre of the hand's picture.

Action scaleBeat(Vec2 scale) { return scaleTo(kBeat, scale.x, scale.y); }

float degreesOf(Vec2 way) { return std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>; }

}  // namespace

void scaleThrough(Node& node, double delaySeconds, std::initializer_list<float> scales) {
  std::vector<Action> steps{delay(delaySeconds)};
  for (const float scale : scales) steps.push_back(scaleTo(kBeat, scale));
  node.run(sequence(std::move(steps)));
}

void popIn(Node& node, double delaySeconds, Vec2 restingScale) {
  // Set at once, so that the node is unseen during the delay as well.
  node.setScale(0);
  node.run(
      sequence({delay(delaySeconds), scaleBeat(restingScale * kSwell), scaleBeat(restingScale)}));
}

void popOut(Node& node, double delaySeconds) { scaleThrough(node, delaySeconds, {kSwell, 0}); }

void pressFeedback(Node& button, Callback action, Vec2 restingScale) {
  // Without an action, an empty delay fills the last place of the sequence.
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

void aimHand(Node& hand, Vec2 target) {
  // Scaled like the picture, since an uneven or mirrored scale moves the tip to another angle.
  const Vec2 fingertip{kFingertip.x * hand.scale().x, kFingertip.y * hand.scale().y};
  // Angles grow anticlockwise but a positive rotation turns clockwise, hence the order of the
  // subtraction. At scale 1 the fingertip lies at about 151 degrees; a target straight above is at
  // 90, so the hand turns by 61.
  hand.setRotation(degreesOf(fingertip) - degreesOf(target - hand.position()));
}

}  // namespace game
