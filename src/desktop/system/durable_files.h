// Writes that outlast a loss of power and write over nothing that was not meant: a file is on the
// disk once it is synced, and a name made, renamed or removed in a folder once the folder is; a
// file is put in its place in one step, over nothing or over the one file meant.
#pragma once

#include <filesystem>
#include <string_view>

#include "desktop/system/file_identity.h"

namespace desktop {

// Where a file is written whole before it is renamed into the place of the old one.
inline std::filesystem::path draftOf(const std::filesystem::path& file) {
  return std::filesystem::path(file).concat(".new");
}

// Writes all the bytes, whatever the system takes at a time: 0 or the system's error number. A
// write that takes nothing is a full disk, as SQLite takes it, rather than one to try for ever.
int writeAll(int handle, std::string_view bytes);

// The system's error number where the sync failed, else 0. A failed sync is a failed write: what
// the folder's names now say may be gone at the next start.
int syncFolder(const std::filesystem::path& folder);

// What a draft put in a file's place may take the place of: a plain file of its own, as the last
// good copy; no file at all; or the one file as it stood and nothing else, as a damaged save that
// has been set aside: not even that file, once something has been written into it since.
struct Replacing {
  enum class What { AFile, Nothing, That };
  What what = What::AFile;
  FileVersion that;
};

// Renames the draft to the file's name where `replacing` lets it take that place, in one step or,
// where it stood, back again: EISDIR where a folder stands there, EEXIST where another file does,
// as a link in the place of a plain file, else 0 or the system's error number. The old file's
// journal, named by `journalOf`, is kept aside meanwhile, as it would be played into the new file,
// and goes with the old file. On a refusal the draft is gone, unless what it changed places with
// could not be put back, which then keeps the draft's name.
int putInPlace(const std::filesystem::path& draft, const std::filesystem::path& file,
               const Replacing& replacing,
               std::filesystem::path (*journalOf)(const std::filesystem::path&));

// Gives a file a name that nothing stands at: EEXIST where something does, else 0 or the system's
// error number.
int renameToFree(const std::filesystem::path& from, const std::filesystem::path& to);

// Puts a file of these bytes in the place of `file`, whole or not at all: written beside it,
// synced, renamed over it and its folder synced. The system's error number where it failed.
int replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace desktop
