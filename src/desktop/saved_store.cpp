#include "desktop/saved_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <ranges>

#include "engine/fault.h"
#include "engine/message_box.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Kind = SaveOutcome::Kind;

// SQLite may still have rolled back a write that a crash cut off, which is no change to the game.
constexpr const char* kLeftAlone = ". It has been neither set aside nor replaced.";

// Whether the file is there, where the folder may forbid even asking.
bool isThere(const fs::path& file) {
  std::error_code error;
  const bool there = fs::exists(file, error);
  if (error) {
    throw engine::Fault("Your saved game, " + file.string() +
                        ", cannot be read: " + systemReason(error.value()) + kLeftAlone);
  }
  return there;
}

// The game stops on a file that it cannot read rather than begin again over it.
[[noreturn]] void stopOn(const fs::path& file, const SaveOutcome& outcome) {
  if (outcome.kind == Kind::Busy) {
    throw engine::Fault("Another program is using your saved game, " + file.string() +
                        ". Close that program, then start the game again.");
  }
  throw engine::Fault("Your saved game, " + file.string() + ", cannot be read: " + outcome.reason +
                      kLeftAlone);
}

int openLock(const fs::path& file, int flags) {
  return open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
}

}  // namespace

SavedStore::Lock::~Lock() {
  if (handle_ >= 0) close(handle_);
}

SavedStore::SavedStore(const fs::path& folder, std::chrono::milliseconds startWait)
    : folder_(fs::absolute(folder)),
      file_(folder_ / "save.sqlite"),
      lastGoodCopy_(folder_ / "last-good.sqlite") {
  lock();
  if (!isThere(file_)) {
    bringBackLastGood(startWait);
  } else if (SaveReading save = inspectSaveFile(file_, startWait); save.outcome) {
    state_ = FileState::Sound;
    committed_ = std::move(save.values);
    if (readSaveFile(lastGoodCopy_) != committed_) keepLastGood();
  } else if (save.outcome.kind == Kind::Damaged) {
    restore(startWait);
  } else {
    stopOn(file_, save.outcome);
  }
  load(committed_);
}

SavedStore::~SavedStore() = default;

// Told, since the next damage to the save would then find no copy to take its place.
void SavedStore::keepLastGood() {
  const SaveOutcome outcome = replaceSaveFile(lastGoodCopy_, committed_);
  if (outcome) return;
  notices_.push_back("No last good copy of your saved game can be kept in " +
                     lastGoodCopy_.filename().string() + ": " + outcome.reason +
                     ". Your progress itself is saved.");
}

// The folder can be locked where nothing can be written in it, and a file in it where the folder
// cannot be listed. Each is taken where it can be, so that two copies always meet on one of them.
void SavedStore::lock() {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) {
    throw engine::Fault("The folder for the saved game, " + folder_.string() +
                        ", cannot be made: " + error.message() + '.');
  }
  std::string refusal;
  const auto take = [&](int handle) {
    if (handle < 0) {
      refusal = systemReason(errno);
      return;
    }
    locks_.emplace_back(handle);
    if (flock(handle, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
      throw engine::Fault("Another copy of the game is already running on the saved game in " +
                          folder_.string() + ". Close it first.");
    }
    refusal = systemReason(errno);
    locks_.pop_back();
  };
  take(openLock(folder_, O_RDONLY | O_DIRECTORY));
  const fs::path lockFile = folder_ / "lock";
  const int writable = openLock(lockFile, O_RDWR | O_CREAT);
  take(writable >= 0 ? writable : openLock(lockFile, O_RDONLY));
  if (locks_.empty()) {
    throw engine::Fault("The saved game in " + folder_.string() +
                        " cannot be kept from a second copy of the game: " + refusal +
                        ". Check that the folder can be read and written.");
  }
}

// The save is gone, by hand or by a tool, and its last good copy is all that is left of it.
void SavedStore::bringBackLastGood(std::chrono::milliseconds wait) {
  if (!isThere(lastGoodCopy_)) return;  // A new game.
  SaveReading lastGood = inspectSaveFile(lastGoodCopy_, wait);
  if (lastGood.outcome.kind == Kind::Damaged) {
    std::error_code error;
    const fs::path aside = setAside(lastGoodCopy_, error);
    if (aside.empty()) {
      throw engine::Fault("Your saved game is missing, and its last good copy, " +
                          lastGoodCopy_.string() + ", is damaged and cannot be set aside" +
                          kLeftAlone);
    }
    notices_.push_back(
        "Your saved game was missing, and its last good copy was damaged. It has "
        "been set aside as " +
        aside.filename().string() + ", and a new game begins.");
    return;
  }
  if (!lastGood.outcome) stopOn(lastGoodCopy_, lastGood.outcome);
  committed_ = std::move(lastGood.values);
  notices_.emplace_back("Your saved game was missing. The last good copy has taken its place.");
  if (const SaveOutcome outcome = write({}); !outcome) tellOfFailure(outcome);
}

void SavedStore::restore(std::chrono::milliseconds wait) {
  state_ = FileState::Damaged;
  SaveReading lastGood{{Kind::Damaged, ""}, {}};
  if (isThere(lastGoodCopy_)) lastGood = inspectSaveFile(lastGoodCopy_, wait);
  if (lastGood.outcome.kind != Kind::Damaged && !lastGood.outcome) {
    stopOn(lastGoodCopy_, lastGood.outcome);
  }
  committed_ = std::move(lastGood.values);
  const SaveOutcome outcome = write({});
  const std::string instead = lastGood.outcome ? "The last good copy has taken its place."
                                               : "There was no good copy, so a new game begins.";
  notices_.push_back(setAside_.empty()
                         ? "Your saved game was damaged. " + instead +
                               " The damaged file will be set aside as soon as it can be."
                         : "Your saved game was damaged and has been set aside as " +
                               setAside_.filename().string() + ". " + instead);
  if (!outcome) tellOfFailure(outcome);
}

// Copied rather than moved: a crash must never leave the folder without a save file. Nothing when
// the copy could not be made.
fs::path SavedStore::setAside(const fs::path& damaged, std::error_code& error) {
  fs::path aside;
  for (int n = 1; aside.empty() || fs::exists(aside, error); ++n) {
    aside = folder_ / engine::format("damaged-%d.sqlite", n);
  }
  if (fs::copy_file(damaged, aside, error)) return aside;
  std::error_code ignored;
  fs::remove(aside, ignored);
  return {};
}

SaveOutcome SavedStore::write(const SavedValues& changes) {
  std::error_code error;
  const bool isSaved = fs::exists(file_, error);
  if (error) return {Kind::Unreadable, systemReason(error.value())};
  if (!isSaved) state_ = FileState::Absent;
  if (state_ == FileState::Sound) {
    // Once a program is seen to hold the file, frames no longer wait for it.
    SaveOutcome outcome = updateSaveFile(
        file_, changes, committed_, isHeldByAnother_ ? std::chrono::milliseconds() : kWriteWait);
    isHeldByAnother_ = outcome.kind == Kind::Busy;
    if (outcome.kind != Kind::Damaged) return outcome;
    // Damaged as the game runs: set aside like a file found so at the start, and told.
    state_ = FileState::Damaged;
    isDamagedInPlay_ = true;
  }
  if (state_ == FileState::Damaged) {
    setAside_ = setAside(file_, error);
    if (setAside_.empty()) {
      return {Kind::Unreadable,
              "it is damaged and cannot be set aside: " + systemReason(error.value())};
    }
    if (std::exchange(isDamagedInPlay_, false)) {
      notices_.push_back("Your saved game was damaged as the game ran, and has been set aside as " +
                         setAside_.filename().string() + ". Your progress is saved afresh.");
    }
  }
  state_ = FileState::Absent;
  fs::create_directories(folder_, error);
  if (SaveOutcome outcome = replaceSaveFile(file_, committed_); !outcome) return outcome;
  state_ = FileState::Sound;
  if (!fs::exists(lastGoodCopy_, error)) fs::copy_file(file_, lastGoodCopy_, error);
  return {};
}

bool SavedStore::persist(const SavedValues& changes) {
  for (const auto& [key, value] : changes) committed_[key] = value;
  lastFailure_ = write(changes);
  if (!lastFailure_) tellOfFailure(lastFailure_);
  // Once saving works again, the next failure is told as well.
  if (lastFailure_) hasToldOfFailure_ = false;
  return static_cast<bool>(lastFailure_);
}

void SavedStore::tellOfFailure(const SaveOutcome& outcome) {
  if (std::exchange(hasToldOfFailure_, true)) return;
  notices_.push_back((outcome.kind == Kind::Busy
                          ? "Your progress cannot be saved just now: another program is using " +
                                file_.filename().string()
                          : "Your progress cannot be saved in " + file_.filename().string() + ": " +
                                outcome.reason) +
                     ". The game keeps it in memory and will go on trying.");
}

// Each box opens over the last, so they are opened last first, to be read in the order told.
void SavedStore::tellPlayer() {
  const std::vector<std::string> notices = std::exchange(notices_, {});
  for (const std::string& notice : notices) std::clog << folder_.string() << ": " << notice << '\n';
  for (const std::string& notice : notices | std::views::reverse) {
    engine::showNotice(notice, "Saved game");
  }
}

}  // namespace desktop
