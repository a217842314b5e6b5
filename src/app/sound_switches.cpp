/*
 * Turns the two saved switches into volumes and builds the buttons that flip them. A tap saves the
 * new value first, since the picture and the volumes are then both worked out from it.
 */
#include "app/sound_switches.h"

#include "app/motions.h"
#include "app/shared_state.h"

namespace game {
namespace {

constexpr float kEffectsOn = 1.0f;
constexpr float kEffectsOff = 1e-7f;
constexpr float kMusicOn = 0.2f;
constexpr float kMusicOff = 1e-6f;

Mirrored& setting(SoundSwitch which) {
  return which == SoundSwitch::Effects ? state.SoudONOFF : state.MusicONOFF;
}

const char* pictureOf(SoundSwitch which) {
  return isOn(which) ? "Setting_Sound_ON.png" : "Setting_Sound_OFF.png";
}

// Flips either switch.
void SoundMethod(Button& button, SoundSwitch which) {
  pressFeedback(button);
  // Any value but 0 counts as on, so a stored 5 goes to 0 and the next tap gives 1.
  setting(which).set(isOn(which) ? 0 : 1);
  button.setPicture(pictureOf(which));
  applySoundSwitches();
}

}  // namespace

bool isOn(SoundSwitch which) { return setting(which).value() != 0; }

void applySoundSwitches() {
  sound().setEffectsVolume(isOn(SoundSwitch::Effects) ? kEffectsOn : kEffectsOff);
  sound().setMusicVolume(isOn(SoundSwitch::Music) ? kMusicOn : kMusicOff);
}

Button& addSoundSwitch(Node& parent, SoundSwitch which, Vec2 at, std::string_view tapSound) {
  // Before the button is made, so that its first picture shows the stored value.
  setting(which).reload();
  Button& button = addButton(parent, pictureOf(which), at);
  button.setOnTap([&button, which, tapSound] {
    SoundMethod(button, which);
    // Played after the new volumes are set: switching effects on is heard at full volume.
    if (!tapSound.empty()) playSound(tapSound);
  });
  return button;
}

}  // namespace game
