// Writes that outlast a loss of power: a file is on the disk once it is synced, and a name made,
// renamed or removed in a folder once the folder is.
#pragma once

#include <filesystem>
#include <string_view>

namespace desktop {

// Where a file is written whole before it is renamed into the place of the old one.
inline std::filesystem::path draftOf(const std::filesystem::path& file) {
  return std::filesystem::path(file).concat(".new");
}

// The system's error number where the sync failed, else 0. A failed sync is a failed write: what
// the folder's names now say may be gone at the next start.
int syncFolder(const std::filesystem::path& folder);

// Puts a file of these bytes in the place of `file`, whole or not at all: written beside it,
// synced, renamed over it and its folder synced. The system's error number where it failed.
int replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace desktop
