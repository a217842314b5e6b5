// The save's folder: made, locked against a second copy and held, and judged afresh where its path
// leads elsewhere.
#include "desktop/save/save_folder.h"

#include <cerrno>
#include <optional>

#include "desktop/system/durable_files.h"
#include "desktop/system/system_refusals.h"
#include "engine/fault.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockName = "lock";
// The longest name of a file that SQLite's layer for this system takes.
constexpr std::size_t kLongestName = 512;

// A name for the open folder that the kernel follows to it, wherever it has been moved.
fs::path shortNameOf(int folder) { return fs::path("/proc/self/fd") / std::to_string(folder); }

std::string refusalOf(int error, std::string_view name) {
  if (error == ELOOP) return "its " + std::string(name) + " is a link, not a file";
  return systemReason(error);
}

}  // namespace

SaveFolder::SaveFolder(const fs::path& path, std::string_view longestName)
    : path_(fs::absolute(path)) {
  Held held;
  std::string refusal;
  switch (const Taking taking = take(held, refusal)) {
    case Taking::Done:
      holdOn(std::move(held));
      if (here_ == path_ && (path_ / longestName).string().size() >= kLongestName) {
        throw engine::Fault("The folder for the saved game, " + path_.string() +
                            ", has too long a path for the game to save in.");
      }
      return;
    case Taking::Busy:
      throw engine::Fault("Another copy of the game is already running on the saved game in " +
                          path_.string() + ". Close it first.");
    case Taking::Unmade:
    case Taking::Unopened:
      throw engine::Fault("The folder for the saved game, " + path_.string() + ", cannot be " +
                          (taking == Taking::Unmade ? "made: " : "opened: ") + refusal + '.');
    case Taking::Held:
    case Taking::Unlockable:
      throw engine::Fault("The saved game in " + path_.string() +
                          " cannot be kept from a second copy of the game: " + refusal +
                          ". Check that the folder can be read and written.");
  }
}

SaveFolder::SaveFolder(Held held, fs::path path) : path_(std::move(path)) {
  holdOn(std::move(held));
}

// Whether the handle could be opened and locked; where the lock is another's, Busy.
SaveFolder::Taking SaveFolder::lock(int handle, int unopened, std::string& refusal,
                                    std::string_view name) {
  if (handle < 0) {
    refusal = refusalOf(unopened, name);
    return Taking::Unlockable;
  }
  const int error = files::lockAlone(handle);
  if (error == 0) return Taking::Done;
  refusal = systemReason(error);
  return error == EWOULDBLOCK ? Taking::Busy : Taking::Unlockable;
}

// The folder is locked where it can be read, and a file in it where it cannot be listed. Each is
// taken where it can be, so that two copies always meet on one of them.
SaveFolder::Taking SaveFolder::take(Held& held, std::string& refusal,
                                    const std::optional<FileIdentity>& holding) const {
  files::OpenFolder opened = files::openFolder(path_);
  held.folder = std::move(opened.handle);
  if (!held.folder) {
    // A name that leads nowhere, as a link does while the player moves the folder in two steps.
    const bool isMoving = holding && (opened.error == EEXIST || opened.error == ENOENT);
    refusal = isMoving ? "its folder was moved just now" : systemReason(opened.error);
    return opened.isUnmade ? Taking::Unmade : Taking::Unopened;
  }
  // Its own folder, put back at the path, holds this copy's own lock, which would keep it out.
  if (holding && identityOf(held.folder.get()) == holding) return Taking::Held;
  const Taking folder =
      lock(opened.unreadable ? -1 : held.folder.get(), opened.unreadable, refusal, "folder");
  if (folder == Taking::Busy) return folder;
  held.isFolderLocked = folder == Taking::Done;
  const Taking file = lockFile(held, refusal);
  if (file == Taking::Busy) return file;
  return held.isFolderLocked || held.fileLock ? Taking::Done : Taking::Unlockable;
}

SaveFolder::Taking SaveFolder::lockFile(Held& held, std::string& refusal) const {
  const int folder = held.folder.get();
  files::Opened file = files::openIn(folder, kLockName, files::Access::Write);
  if (!file.handle && file.error != ELOOP)
    file = files::openIn(folder, kLockName, files::Access::Read);
  const Taking taking = lock(file.handle.get(), file.error, refusal, "lock file, lock,");
  if (taking == Taking::Done) held.fileLock = std::move(file.handle);
  return taking;
}

// Where the system has no such names, the path itself serves, as long as it is.
void SaveFolder::holdOn(Held held) {
  held_ = std::move(held);
  here_ = shortNameOf(held_.folder.get());
  if (identityAt(here_, true) != identityOf(held_.folder.get())) here_ = path_;
  save_ = Handle();
}

// A handle that the system can no longer answer for, as on a network share whose folder was
// removed on the server, is no proof that the path still leads to it: the path is judged afresh.
SaveFolder::Hold SaveFolder::check(std::string& reason, const Judge& judge) {
  const std::optional<FileIdentity> held = identityOf(held_.folder.get());
  if (held && identityAt(path_, true) == held) {
    // Where the lock file is all that keeps a second copy out, it must still be the one locked.
    if (!held_.isFolderLocked &&
        identityAt(here_ / kLockName, false) != identityOf(held_.fileLock.get())) {
      Held again{.folder = files::duplicate(held_.folder.get())};
      if (lockFile(again, reason) == Taking::Busy) return Hold::Lost;
      if (again.fileLock) held_.fileLock = std::move(again.fileLock);
    }
    return Hold::Kept;
  }
  // Let go of a handle that went stale, as its locks, where the system still keeps them, would
  // keep the folder made again at the path from this copy too.
  if (!held) held_ = Held{};
  Held fresh;
  switch (take(fresh, reason, held)) {
    case Taking::Done: break;
    case Taking::Held: return Hold::Kept;
    case Taking::Busy: reason = "another copy of the game uses it now"; return Hold::Lost;
    case Taking::Unmade:
    case Taking::Unopened:
    case Taking::Unlockable: return Hold::Unreachable;
  }
  // Judged as it would be held, by the name through which its files would be written.
  SaveFolder standing(std::move(fresh), path_);
  if (Verdict verdict = judge(standing); verdict.hold != Hold::TakenAfresh) {
    reason = std::move(verdict.reason);
    return verdict.hold;
  }
  holdOn(std::move(standing.held_));
  return Hold::TakenAfresh;
}

bool SaveFolder::isMoved() const {
  const std::optional<FileIdentity> held = identityOf(held_.folder.get());
  return !held || identityAt(path_, true) != held;
}

bool SaveFolder::lockSave(std::string_view name) {
  const fs::path save = here_ / name;
  const std::optional<FileIdentity> standing = identityAt(save, true);
  if (save_ && standing == identityOf(save_.get())) return true;
  save_ = files::openFileToLock(save);
  if (!save_) return true;
  if (const int error = files::lockAlone(save_.get()); error == 0 || error != EWOULDBLOCK) {
    return true;
  }
  save_ = Handle();
  return false;
}

SaveFolder::Entry SaveFolder::entry(std::string_view name) const {
  return files::entryAt(here_ / name);
}

int SaveFolder::copy(std::string_view from, std::string_view to) const {
  return files::copyFile(here_ / from, here_ / to);
}

int SaveFolder::sync() const { return syncFolder(here_); }

}  // namespace desktop
