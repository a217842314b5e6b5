// A want of memory in what SDL and the libraries on it decode. They tell it by one message, which
// is all that sets it apart from a file that they cannot make sense of: a file read whole is then
// not damaged, and may be decoded once there is memory again.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "desktop/paint/sdl.h"
#include "desktop/system/system_refusals.h"
#include "engine/fault.h"

namespace desktop {

// Whether SDL's latest failure was for want of memory. Clear SDL's error before the call asked.
inline bool ranOutOfMemory() { return std::string_view(SDL_GetError()) == "Out of memory"; }

// What is thrown for a file whose decoding ran out of memory.
inline engine::Shortage memoryShortage(const std::filesystem::path& file) {
  return engine::Shortage(file, systemReason(ENOMEM));
}

}  // namespace desktop
