// Save marks: new identities, and the mark of the next write.
#include "desktop/save/save_mark.h"

#include <array>
#include <limits>

#include "desktop/system/file_system.h"

namespace desktop {

std::string newSaveIdentity() {
  std::array<unsigned char, 16> bytes{};
  files::fillRandomly(bytes);
  std::string identity;
  for (const unsigned char byte : bytes) identity += engine::format("%02x", byte);
  return identity;
}

SaveMark StoredMark::next(const std::string& writer) const {
  // A count that could not grow after this write starts afresh too.
  if (state != State::Sound || mark.writes >= std::numeric_limits<std::int64_t>::max() - 1) {
    return {newSaveIdentity(), 1, writer};
  }
  return {mark.identity, mark.writes + 1, writer};
}

}  // namespace desktop
