// The driver's commands, which README.md in this folder tells. The monkey speaks them too, so that
// what it did can be done again.
#pragma once

#include "rig/rig.h"

namespace drive {

// Carries out one line and answers in JSON. Throws std::invalid_argument for a bad command or a
// value that cannot be saved, std::system_error for a picture that cannot be written, and an
// engine::Shortage where a game file could not be read for want of open files or memory: the game
// has gone on without it, and reads it when it next needs it.
std::string answer(rig::Rig& rig, const std::string& line);

}  // namespace drive
