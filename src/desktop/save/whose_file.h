// Whose the file at the save's path is: the one rule by which the game writes over nothing but its
// own last write. It is decided here alone, from what the write about to be made found there
// against what this copy wrote last, with no call to the system.
#pragma once

#include <optional>
#include <string>

#include "desktop/save/save_mark.h"

namespace desktop {

// A write as this copy made it: the mark that it left and the progress written with it.
struct Written {
  StoredMark mark;
  SavedValues values;
  bool operator==(const Written&) const = default;
};

// What a write found at the save's path, with the file locked against other writers.
struct Found {
  std::optional<StoredMark> mark;  // None where it could not be read just now.
  SavedValues values;
  bool isLinked = false;          // A link leads to it, or it has other names as well.
  bool holdsOtherTables = false;  // Tables that the game does not make: another program's file.
};

struct Whose {
  enum class Verdict {
    Own,       // What this copy wrote last: written on.
    OwnTried,  // The write that this copy could not learn the end of, which landed after all.
    Nobodys,   // A file of its own that holds no save: made whole again from memory.
    Unknown,   // Its mark cannot be read just now: nothing is written, and it is tried again.
    Anothers,  // Not this copy's to write over, for the reason given.
  };
  Verdict verdict;
  std::string found;  // For another's: what was found, in words that fit after "as the game ran: ".
  bool operator==(const Whose&) const = default;
};

// `tried` is the write that this copy was making when it could not learn whether it landed.
Whose whoseFile(const Found& found, const Written& last, const std::optional<Written>& tried,
                const std::string& writer);

}  // namespace desktop
