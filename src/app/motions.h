// Motion that recurs on many screens.
#pragma once

#include "app/prelude.h"

namespace game {

// The node waits and then passes through the scales, 0.1 s each.
void scaleThrough(Node& node, double delaySeconds, std::initializer_list<float> scales);
// From nothing: after the delay the node grows to 1.2 of its resting scale and settles, in 0.2 s.
void popIn(Node& node, double delaySeconds, Vec2 restingScale = {1, 1});
// After the delay the node swells to 1.2 and shrinks to nothing, in 0.2 s.
void popOut(Node& node, double delaySeconds);
// The button dips to 0.9 and comes back in 0.2 s; only then does its action run.
void pressFeedback(Node& button, Callback action = nullptr, Vec2 restingScale = {1, 1});
// Stretches sideways, then upwards, and comes to rest: three beats.
Action wobble(double beatSeconds, float stretch = 1.1f);

// The tutorials' hand, tapping for ever.
Sprite& addPointingHand(Node& parent, Vec2 at, int order = 0);
// Turns the hand so that its finger points at a place in its parent.
void aimHand(Node& hand, Vec2 target);

}  // namespace game
