// One SQLite file of keys and values, with the mark of the save that it is. It carries a checksum
// of them, since SQLite itself does not notice a flipped byte inside a value.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "desktop/file_identity.h"
#include "engine/text.h"

namespace desktop {

using SavedValues = engine::ByName<int>;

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
    Lost,        // Another copy of the game, or another save, has taken its place.
    Replaced,    // Another file was put in its place as it was written, to be judged afresh.
  };

  Kind kind = Kind::Done;
  std::string reason;  // When not done: why, in plain words.

  explicit operator bool() const { return kind == Kind::Done; }
};

// Which saved game a file holds, and how many times it has been written. Each save carries one
// of its own, so that a copy of the game knows its save by what it is rather than where it lies:
// followed wherever it is moved, and never taken for another save, or for another copy's writes,
// put in its place.
struct SaveMark {
  std::string identity;  // Empty where the save was written before saves were marked.
  std::int64_t writes = 0;
  std::string writer;  // The copy of the game, in one run of it, that made the last write.

  // The mark of the write after this one, by `writer`; a save that had none is given one.
  SaveMark next(const std::string& writer) const;
  bool operator==(const SaveMark&) const = default;
};

// A new identity, for a save or for a copy of the game as its writer: told apart from every
// other, on this machine or another.
std::string newSaveIdentity();

// One copy of the game, in one run of it, as the writer of its save.
struct SaveWriter {
  std::string identity = newSaveIdentity();
  // The file of a save from before marks that it read, the one such save it may take for its own.
  std::optional<FileIdentity> unmarkedSave;
};

// A file found where the save should be: its mark, whether it holds progress, whether a link
// leads to it or it has other names, and which file it is.
struct FoundSave {
  SaveMark mark;
  bool holdsProgress = false;
  bool isLinked = false;
  std::optional<FileIdentity> file;
};

// Why the file found is not the save that `writer` last wrote as `last`, if it is not: another
// save, a link to another file, or one that another copy has saved in since. A write of this
// copy's that failed to say it was done may yet have been made, even the first, which gave the
// save its identity; the file is then its own still.
std::optional<std::string> whyNotOwn(const FoundSave& found, const SaveMark& last,
                                     const SaveWriter& writer);

struct SaveReading {
  SaveOutcome outcome;
  SavedValues values;       // When done.
  SaveMark mark;            // When done.
  bool isReadOnly = false;  // To this process, as it may be where it is sound.
};

// How long a write waits for another program to let go of the file, as a backup tool's copy
// takes. It holds up the frame.
constexpr std::chrono::milliseconds kWriteWait{20};

SaveReading inspectSaveFile(const std::filesystem::path& file, std::chrono::milliseconds wait);
// Nothing when the file cannot be read whole, for whatever reason.
std::optional<SavedValues> readSaveFile(const std::filesystem::path& file);
// What a file written whole may take the place of: whatever stands there, as the last good copy
// does; no file at all; or the one file of that identity and nothing else, as a damaged save that
// has been set aside.
struct Replacing {
  enum class What { Anything, Nothing, That };
  What what = What::Anything;
  FileIdentity that;
};

// Writes a whole file beside the old one and then puts it in its place, where it may take that
// place: `Replaced` where another file stands there. Unmarked, it is as a save that the game wrote
// before saves were marked.
SaveOutcome replaceSaveFile(const std::filesystem::path& file, const SavedValues& all,
                            const SaveMark& mark = {}, const Replacing& replacing = {});
// Writes the changes in one transaction; `all` is what the file holds afterwards. `mark` is what
// this copy of the game last wrote there, or an unmarked one for the save that it read unmarked,
// which it now takes for its own; once written, the new mark, by `writer`. The file must be this
// copy's as `whyNotOwn` tells, or, where no link leads to it, be an older copy of the same save or
// hold no save at all, which is made whole again; anything else is another's, written over by
// nothing: `Lost`. Where another file was put at the path as it was written, `Replaced`: what
// was written there is not at the path, and is no save.
SaveOutcome updateSaveFile(const std::filesystem::path& file, const SavedValues& changes,
                           const SavedValues& all, SaveMark& mark, const SaveWriter& writer,
                           std::chrono::milliseconds wait = kWriteWait);

}  // namespace desktop
