// The game is written in the engine's words, so its namespace takes them in.
#pragma once

#include "engine/button.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/particle_effect.h"
#include "engine/progress_display.h"
#include "engine/scroll_view.h"

namespace game {

using namespace engine;

inline void playSound(std::string_view name) { sound().playEffect(name); }

// The debug log's trace of a touch on a button.
inline void logButton(std::string_view phase = "ENDED") {
  director().ports().host.log("touch", "Button clicked " + std::string(phase));
}

}  // namespace game
