/*
 * Turns table entries into sprites, actions and sounds, and saved keys into what the player owns.
 * Feedback splits into sounds and a pulse, which respond() starts together.
 */
#include "kitchens/cooking/props.h"

#include "app/shared_state.h"

namespace game::kitchens {

Sprite& addProp(Node& parent, const Prop& prop) {
  Sprite& sprite = addSprite(parent, prop.picture, prop.at, prop.order);
  if (prop.loop) sprite.run(forever(playOnce(*prop.loop)));
  return sprite;
}

Action playOnce(const Frames& frames) {
  return animate(series(frames.pattern, 1, frames.count), frames.secondsEach);
}

void playSounds(const Feedback& feedback) {
  for (const std::string& name : feedback.sounds) playSound(name);
}

namespace {

Action beatsOf(const Feedback& feedback, int place) {
  std::vector<Action> beats;
  // A place past the end takes the last pulse: with two pulses, place 3 uses index 1. The list
  // must not be empty, which both callers check first.
  for (const Beat& beat : feedback.pulses[std::min<int>(place, feedback.pulses.size() - 1)]) {
    beats.push_back(scaleTo(beat.seconds, beat.wide, beat.high));
  }
  return sequence(std::move(beats));
}

}  // namespace

void pulse(Node& node, const Feedback& feedback, int place) {
  if (feedback.pulses.empty()) return;
  // The name lets a new pulse replace the one still running, so quick taps do not stack them.
  node.stopAction("pulse");
  node.run(beatsOf(feedback, place), "pulse");
}

void pulseAlongside(Node& node, const Feedback& feedback, int place) {
  if (!feedback.pulses.empty()) node.run(beatsOf(feedback, place));
}

void respond(Node& node, const Feedback& feedback, int place) {
  playSounds(feedback);
  pulse(node, feedback, place);
}

// An empty list counts as unlocked.
bool areUnlocked(const std::vector<StoreKey>& keys) { return std::ranges::all_of(keys, savedBool); }

int ownedPlaces(const StoreKey& countKey, const std::vector<StoreKey>& unlockKeys) {
  return areUnlocked(unlockKeys) ? savedInt(countKey) : 0;
}

// A negative saved time counts as 0.
int cookTime(const StoreKey& key) { return state.InstantCookUse ? 0 : std::max(0, savedInt(key)); }

}  // namespace game::kitchens
