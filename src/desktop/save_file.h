// One SQLite file of keys and values. It carries a checksum of them, since SQLite itself does not
// notice a flipped byte inside a value.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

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
  };

  Kind kind = Kind::Done;
  std::string reason;  // When not done: why, in plain words.

  explicit operator bool() const { return kind == Kind::Done; }
};

struct SaveReading {
  SaveOutcome outcome;
  SavedValues values;       // When done.
  bool isReadOnly = false;  // To this process, as it may be where it is sound.
};

// How long a write waits for another program to let go of the file, as a backup tool's copy
// takes. It holds up the frame.
constexpr std::chrono::milliseconds kWriteWait{20};

// Why the system refused, from its error number, in words that fit after "cannot be read: ".
std::string systemReason(int error);
// Why the system would refuse to write the file or to make files beside it, in such words:
// of the disk, of the file, or of its folder. Nothing where it would not.
std::string whyUnwritable(const std::filesystem::path& file);
// The same of a folder alone, where files are made, renamed and removed.
std::string whyFolderUnwritable(const std::filesystem::path& folder);

SaveReading inspectSaveFile(const std::filesystem::path& file, std::chrono::milliseconds wait);
// Nothing when the file cannot be read whole, for whatever reason.
std::optional<SavedValues> readSaveFile(const std::filesystem::path& file);
// Writes a whole file beside the old one and then puts it in its place.
SaveOutcome replaceSaveFile(const std::filesystem::path& file, const SavedValues& all);
// Writes the changes in one transaction; `all` is what the file holds afterwards.
SaveOutcome updateSaveFile(const std::filesystem::path& file, const SavedValues& changes,
                           const SavedValues& all, std::chrono::milliseconds wait = kWriteWait);

}  // namespace desktop
