#include "desktop/saved_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <iostream>
#include <utility>

#include "engine/fault.h"
#include "engine/message_box.h"

namespace desktop {

namespace fs = std::filesystem;

SavedStore::SavedStore(const fs::path& folder)
    : folder_(fs::absolute(folder)),
      file_(folder_ / "save.sqlite"),
      lastGoodCopy_(folder_ / "last-good.sqlite") {
  lock();
  std::error_code error;
  if (!fs::exists(file_, error)) return;
  if (auto values = readSaveFile(file_)) {
    state_ = FileState::Sound;
    committed_ = std::move(*values);
    if (readSaveFile(lastGoodCopy_) != committed_) replaceSaveFile(lastGoodCopy_, committed_);
  } else {
    restore();
  }
  load(committed_);
}

SavedStore::~SavedStore() {
  if (lock_ >= 0) close(lock_);
}

// The folder itself is locked, which works even where nothing can be written.
void SavedStore::lock() {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) {
    throw engine::Fault("The folder for the saved game, " + folder_.string() +
                        ", cannot be made: " + error.message() + '.');
  }
  lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw engine::Fault("Another copy of the game is already running on the saved game in " +
                        folder_.string() + ". Close it first.");
  }
}

void SavedStore::restore() {
  state_ = FileState::Damaged;
  const auto lastGood = readSaveFile(lastGoodCopy_);
  notices_.push_back(std::string("Your saved game was damaged and has been set aside. ") +
                     (lastGood ? "The last good copy has taken its place."
                               : "There was no good copy, so a new game begins."));
  committed_ = lastGood.value_or(SavedValues{});
  persist({});
}

// Copied rather than moved: a crash must never leave the folder without a save file.
bool SavedStore::setDamagedFileAside() {
  std::error_code error;
  fs::path aside;
  for (int n = 1; aside.empty() || fs::exists(aside, error); ++n) {
    aside = folder_ / engine::format("damaged-%d.sqlite", n);
  }
  if (fs::copy_file(file_, aside, error)) return true;
  fs::remove(aside, error);
  return false;
}

bool SavedStore::write(const SavedValues& changes) {
  std::error_code error;
  if (!fs::exists(file_, error)) state_ = FileState::Absent;
  if (state_ == FileState::Sound) return updateSaveFile(file_, changes, committed_);
  if (state_ == FileState::Damaged && !setDamagedFileAside()) return false;
  state_ = FileState::Absent;
  fs::create_directories(folder_, error);
  if (!replaceSaveFile(file_, committed_)) return false;
  state_ = FileState::Sound;
  if (!fs::exists(lastGoodCopy_, error)) fs::copy_file(file_, lastGoodCopy_, error);
  return true;
}

bool SavedStore::persist(const SavedValues& changes) {
  for (const auto& [key, value] : changes) committed_[key] = value;
  if (write(changes)) return true;
  if (!std::exchange(hasToldOfFailure_, true)) {
    notices_.emplace_back(
        "Your progress cannot be saved: the disk may be full or the folder read-only. "
        "The game keeps it in memory and will go on trying.");
  }
  return false;
}

void SavedStore::tellPlayer() {
  for (const std::string& notice : std::exchange(notices_, {})) {
    std::clog << folder_.string() << ": " << notice << '\n';
    engine::showMessageBox(notice, "Saved game");
  }
}

}  // namespace desktop
