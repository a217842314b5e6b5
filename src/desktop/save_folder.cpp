#include "desktop/save_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "desktop/durable_files.h"
#include "desktop/system_refusals.h"
#include "engine/fault.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockName = "lock";
// The longest name of a file that SQLite's layer for this system takes.
constexpr std::size_t kLongestName = 512;

// A name for the open folder that the kernel follows to it, wherever it has been moved.
fs::path shortNameOf(int folder) { return fs::path("/proc/self/fd") / std::to_string(folder); }

int openIn(int folder, const char* name, int flags) {
  return openat(folder, name, flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
}

std::string refusalOf(int error, std::string_view name) {
  if (error == ELOOP) return "its " + std::string(name) + " is a link, not a file";
  return systemReason(error);
}

}  // namespace

SaveFolder::SaveFolder(const fs::path& path, std::string_view longestName)
    : path_(fs::absolute(path)) {
  Held held;
  std::string refusal;
  switch (take(held, refusal)) {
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
      throw engine::Fault("The folder for the saved game, " + path_.string() +
                          ", cannot be made: " + refusal + '.');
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
SaveFolder::Taking SaveFolder::lock(int handle, std::string& refusal, std::string_view name) {
  if (handle < 0) {
    refusal = refusalOf(errno, name);
    return Taking::Unlockable;
  }
  if (flock(handle, LOCK_EX | LOCK_NB) == 0) return Taking::Done;
  const int error = errno;
  refusal = systemReason(error);
  return error == EWOULDBLOCK ? Taking::Busy : Taking::Unlockable;
}

// The folder is locked where it can be read, and a file in it where it cannot be listed. Each is
// taken where it can be, so that two copies always meet on one of them.
SaveFolder::Taking SaveFolder::take(Held& held, std::string& refusal) const {
  std::error_code error;
  fs::create_directories(path_, error);
  const int readable = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  held.folder =
      Handle(readable >= 0 ? readable : open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (error || !held.folder) {
    refusal = systemReason(error ? error.value() : errno);
    return Taking::Unmade;
  }
  const Taking folder = lock(readable, refusal, "folder");
  if (folder == Taking::Busy) return folder;
  held.isFolderLocked = folder == Taking::Done;
  const Taking file = lockFile(held, refusal);
  if (file == Taking::Busy) return file;
  return held.isFolderLocked || held.fileLock ? Taking::Done : Taking::Unlockable;
}

SaveFolder::Taking SaveFolder::lockFile(Held& held, std::string& refusal) const {
  const int folder = held.folder.get();
  int file = openIn(folder, kLockName, O_RDWR | O_CREAT);
  if (file < 0 && errno != ELOOP) file = openIn(folder, kLockName, O_RDONLY);
  Handle opened(file);
  const Taking taking = lock(file, refusal, "lock file, lock,");
  if (taking == Taking::Done) held.fileLock = std::move(opened);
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
      Held again{.folder = Handle(dup(held_.folder.get()))};
      if (lockFile(again, reason) == Taking::Busy) return Hold::Lost;
      if (again.fileLock) held_.fileLock = std::move(again.fileLock);
    }
    return Hold::Kept;
  }
  // Let go of a handle that went stale, as its locks, where the system still keeps them, would
  // keep the folder made again at the path from this copy too.
  if (!held) held_ = Held{};
  Held fresh;
  switch (take(fresh, reason)) {
    case Taking::Done: break;
    case Taking::Busy: reason = "another copy of the game uses it now"; return Hold::Lost;
    case Taking::Unmade:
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

bool SaveFolder::lockSave(std::string_view name) {
  const fs::path save = here_ / name;
  const std::optional<FileIdentity> standing = identityAt(save, true);
  if (save_ && standing == identityOf(save_.get())) return true;
  save_ = Handle(open(save.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!save_ || fstat(save_.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    save_ = Handle();
    return true;
  }
  if (flock(save_.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
  save_ = Handle();
  return false;
}

SaveFolder::Entry SaveFolder::entry(std::string_view name) const {
  struct stat status {};
  if (lstat((here_ / name).c_str(), &status) != 0) return Entry::None;
  if (S_ISLNK(status.st_mode)) return Entry::Link;
  if (!S_ISREG(status.st_mode)) return Entry::Other;
  return status.st_nlink > 1 ? Entry::Link : Entry::File;
}

int SaveFolder::copy(std::string_view from, std::string_view to) const {
  const Handle source(open((here_ / from).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!source) return errno;
  const Handle copy(
      open((here_ / to).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!copy) return errno;
  int error = 0;
  char buffer[1 << 16];
  for (ssize_t got = 0; !error && (got = read(source.get(), buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno != EINTR) error = errno;
      continue;
    }
    for (ssize_t put = 0; !error && put < got;) {
      const ssize_t wrote = write(copy.get(), buffer + put, static_cast<std::size_t>(got - put));
      if (wrote < 0 && errno != EINTR) error = errno;
      if (wrote > 0) put += wrote;
    }
  }
  if (!error && fsync(copy.get()) != 0) error = errno;
  if (error) unlink((here_ / to).c_str());
  return error;
}

int SaveFolder::sync() const { return syncFolder(here_); }

}  // namespace desktop
