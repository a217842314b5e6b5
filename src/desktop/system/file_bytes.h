// Reads a file that the game needs whole: a picture, the font, a property list, a sound or the
// window's place. A folder, a named pipe or a device in its place would crash, hang or fill the
// memory of a reader that trusts the name, so only a regular file is read, and only up to a size
// that the caller sets for its kind.
//
// Where the process or the system has no descriptor left, or the kernel no memory, the file may
// well be whole: that throws an engine::Shortage rather than calling it damaged.
#pragma once

#include <filesystem>
#include <string>

#include "engine/ports.h"

namespace desktop {

struct FileBytes {
  // Whole when every byte was read; whether they make sense is for the caller to tell.
  engine::FileState state = engine::FileState::Missing;
  std::string bytes;
  // What is wrong with it, such as "not a regular file", when it is damaged.
  std::string problem;
};

FileBytes readFile(const std::filesystem::path& file, std::size_t largest);

}  // namespace desktop
