// The two switches for effects and music. Off only turns the volume down: no call is skipped.
#pragma once

#include "app/prelude.h"

namespace game {

enum class SoundSwitch { Effects, Music };

bool isOn(SoundSwitch which);
// Sets both volumes from the switches.
void applySoundSwitches();

// The button of the pause and settings popups: it shows its switch, and a tap flips and saves it.
// The tap sound is a literal, empty for none.
Button& addSoundSwitch(Node& parent, SoundSwitch which, Vec2 at,
                       std::string_view tapSound = "Common_Tap.wav");

}  // namespace game
