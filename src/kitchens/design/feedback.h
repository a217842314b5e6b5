// How a thing in a kitchen answers when it is tapped or filled: the sounds it plays and the
// pulse it runs. The sounds and pulses that several kitchens share have names here.
#pragma once

#include <string>
#include <vector>

namespace game::kitchens {

inline constexpr auto CommonTap = "Common_Tap.wav";
inline constexpr auto FoodGiveTap = "Food_GiveTap.wav";
inline constexpr auto kSizzleSound = "vada put in fry.wav";
inline constexpr auto KachoriReadySound = "served.wav";

// One change of scale. Scales are absolute, so a pulse also decides the size a thing rests at.
struct Beat {
  float seconds;
  float wide;
  float high;
};

using Pulse = std::vector<Beat>;

// The everyday pulse: a swell and a smaller echo, ending at `rest`.
inline Pulse bounce(float rest, float swell, float echo) {
  return {{0.1f, swell, swell}, {0.1f, rest, rest}, {0.05f, echo, echo}, {0.05f, rest, rest}};
}

inline Pulse bounce(float rest = 1) { return bounce(rest, rest + 0.2f, rest + 0.05f); }

// A single swell, as of a glass being filled.
inline Pulse plop(float rest = 1, float wide = 1.2f, float high = 1.1f) {
  return {{0.1f, wide, high}, {0.1f, rest, rest}};
}

// For three places that stand one behind the other, each looking smaller than the last.
inline std::vector<Pulse> recedingBounces() { return {bounce(), bounce(0.9f), bounce(0.8f)}; }

struct Feedback {
  std::vector<std::string> sounds;
  // One for each place, from the first. The last one also serves all later places.
  std::vector<Pulse> pulses;
};

inline Feedback buttonClickAction() { return {{CommonTap}, {bounce()}}; }
inline Feedback sizzleAndBounce() { return {{kSizzleSound}, {bounce()}}; }
inline Feedback silentBounce() { return {{}, {bounce()}}; }
inline Feedback click() { return {{CommonTap}, {}}; }

}  // namespace game::kitchens
