/*
 * Gives each write of a save its mark, counting on from a sound one or starting at 1 under a new
 * random identity.
 */
#include "desktop/save_mark.h"

#include <array>

#include "desktop/file_system.h"

namespace desktop {

std::string newSaveIdentity() {
  std::array<unsigned char, 16> bytes{};
  files::fillRandomly(bytes);
  std::string identity;
  // Padded to two digits, so 10 gives 0a and 16 bytes give 32 characters.
  for (const unsigned char byte : bytes) identity += engine::format("%02x", byte);
  return identity;
}

SaveMark StoredMark::next(const std::string& writer) const {
  if (state != State::Sound) return {newSaveIdentity(), 1, writer};
  return {mark.identity, mark.writes + 1, writer};
}

}  // namespace desktop
