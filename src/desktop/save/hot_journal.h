// Whether the journal that a write cut off left beside a save file is that file's. SQLite plays a
// journal into whatever file stands at its name when it is next opened, so the journal of a write
// cut off by a crash would overwrite a backup put in the file's place since with the crashed
// session's pages. It is decided here from the bytes of the two, with no call to the system.
//
// A write in place stamps its file's first page with the journal's own random number as it
// writes, and SQLite writes the first page before any other: a file whose first page carries the
// journal's number is the one that the write was cut off in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace desktop {

enum class JournalFit {
  Unplayed,  // Empty, emptied by a commit, or cut off before its header: SQLite plays nothing.
  Its,       // Of this file, or changing nothing in it: SQLite plays it.
  Anothers,  // Left by a write into another file, or none that SQLite could read: set aside.
};

// Up to `size` bytes from `offset`, fewer where the file ends first.
using ReadAt = std::function<std::string(std::uint64_t offset, std::size_t size)>;

// Only the journal's first byte is read where it is not hot.
JournalFit journalFit(const ReadAt& journal, std::uint64_t journalSize, const ReadAt& file,
                      std::uint64_t fileSize);

// Where the journal holds its random number, which a write in place sets as the file's user
// version: a number in the file's header that SQLite leaves to the program, and that no release of
// the game has used otherwise.
inline constexpr std::uint64_t kJournalNumberAt = 12;
inline constexpr std::size_t kJournalNumberSize = 4;

}  // namespace desktop
