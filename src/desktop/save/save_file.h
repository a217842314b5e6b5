// One SQLite file of keys and values, with the mark of the save that it is. It carries a checksum
// of them, since SQLite itself does not notice a flipped byte inside a value.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "desktop/save/whose_file.h"
#include "desktop/system/durable_files.h"

namespace desktop {

// What became of a read or a write. Only `Damaged` speaks of what the file holds: a file that is
// busy or cannot be opened may be perfectly sound, and must be neither set aside nor replaced.
struct SaveOutcome {
  enum class Kind {
    Done,
    Damaged,
    Busy,        // Another program holds a lock on it.
    Unreadable,  // The system refused: permissions, an I/O error, something that is no file.
    Full,        // The disk or the file size allowed is full.
    Exhausted,   // The files that the game may open, or the memory, have run out.
    Lost,        // Another copy of the game, another save or another program's file has
                 // taken its place.
    Replaced,    // Another file was put in its place as it was written, to be judged afresh.
  };

  Kind kind = Kind::Done;
  std::string reason;  // When not done: why, in plain words.

  explicit operator bool() const { return kind == Kind::Done; }
};

// This copy of the game, in one run of it, as the writer of its save: what it wrote last, and the
// write that it could not learn the end of, if any.
struct SaveWrites {
  std::string writer = newSaveIdentity();
  Written last;
  std::optional<Written> tried;
};

struct SaveReading {
  SaveOutcome outcome;
  SavedValues values;       // When done.
  StoredMark mark;          // When done.
  bool isReadOnly = false;  // To this process, as it may be where it is sound.
  // The name given to a journal of a write into another file that stood beside it, if one did.
  std::string journalSetAside;
};

// How long a write waits for another program to let go of the file, as a backup tool's copy
// takes. It holds up the frame.
constexpr std::chrono::milliseconds kWriteWait{20};

SaveReading inspectSaveFile(const std::filesystem::path& file, std::chrono::milliseconds wait);
// Nothing when the file cannot be read whole, for whatever reason.
std::optional<SavedValues> readSaveFile(const std::filesystem::path& file);
// Writes a whole file beside the old one and then puts it in its place, where it may take that
// place: `Replaced` where another file stands there, or where the file no longer holds what was
// written once it is there. Unmarked, it is as a save that the game wrote before saves were marked.
SaveOutcome replaceSaveFile(const std::filesystem::path& file, const SavedValues& all,
                            const SaveMark& mark = {}, const Replacing& replacing = {});
// Brings the file up to `all` in one transaction, where it is this copy's as `whoseFile` tells;
// the new mark is then its last write. Anything else is another's, written over by nothing:
// `Lost`, with what was found. Where another file was put at the path as it was written, or the
// file no longer holds what was written once the commit is made, as where another program copied
// a file into it meanwhile, `Replaced`: what was written there is not at the path, and is no save.
SaveOutcome updateSaveFile(const std::filesystem::path& file, const SavedValues& all,
                           SaveWrites& writes, std::chrono::milliseconds wait = kWriteWait);

}  // namespace desktop
