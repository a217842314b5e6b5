// Durable files: the write-all loop, syncs, and a file put in its place in one step.
#include "desktop/system/durable_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "desktop/system/file_system.h"
#include "desktop/system/handle.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Whether what stands at the name may be taken the place of: 0 where it may, else the error
// that tells why not: EISDIR for a folder, EEXIST for anything else.
int refusalToReplace(const fs::path& name, const Replacing& replacing) {
  struct stat status {};
  if (lstat(name.c_str(), &status) != 0) return errno;
  switch (replacing.what) {
    case Replacing::What::Nothing: break;
    case Replacing::What::AFile:
      if (S_ISDIR(status.st_mode)) return EISDIR;
      if (S_ISREG(status.st_mode) && !files::hasOtherNames(name, status)) return 0;
      break;
    case Replacing::What::That:
      if (versionOf(status) == replacing.that) return 0;
      break;
  }
  return EEXIST;
}

// Where the file system cannot rename so, a second name is made and the first removed: the name
// is still taken only where it is free. Where it has no second names either, as a disk formatted
// for another system, it is looked at and renamed to: only the lock that the game holds on its
// folder then keeps another copy from coming to the name in between.
int renameOverNothing(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (link(from.c_str(), to.c_str()) == 0) {
    unlink(from.c_str());
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
  struct stat status {};
  if (lstat(to.c_str(), &status) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Where the file system cannot exchange two names, what stands at the name is moved aside in one
// step, looked at there, and put back where it may not be replaced.
int moveAsideAndPut(const fs::path& draft, const fs::path& file, const Replacing& replacing) {
  const fs::path aside = fs::path(file).concat(".old");
  unlink(aside.c_str());  // A name of the game's own, as the draft's is.
  if (rename(file.c_str(), aside.c_str()) != 0) {
    if (errno == ENOENT) return renameOverNothing(draft, file);
    return errno;
  }
  int refusal = refusalToReplace(aside, replacing);
  if (refusal == 0) refusal = renameOverNothing(draft, file);
  if (refusal != 0) {
    renameOverNothing(aside, file);
    return refusal;
  }
  unlink(aside.c_str());
  return 0;
}

// Never a look and then a rename: what came to the name between the two would be written over.
// The draft and what stands there change places in one step, and what came out is looked at: if
// it is not what may be replaced, they change back. On a refusal the draft is removed, unless
// what it changed places with could not be put back and keeps its name.
int put(const fs::path& draft, const fs::path& file, const Replacing& replacing) {
  const auto refused = [&](int refusal) {
    if (refusal != 0) unlink(draft.c_str());
    return refusal;
  };
  if (replacing.what == Replacing::What::Nothing) return refused(renameOverNothing(draft, file));
  if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) != 0) {
    if (errno == ENOENT) return refused(renameOverNothing(draft, file));
    if (errno != EINVAL && errno != ENOSYS) return refused(errno);
    return refused(moveAsideAndPut(draft, file, replacing));
  }
  if (const int refusal = refusalToReplace(draft, replacing); refusal != 0) {
    if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) != 0) {
      return EEXIST;
    }
    return refused(refusal);
  }
  unlink(draft.c_str());  // What was meant to be replaced.
  return 0;
}

// The journal of what stands at a name, taken aside as a new file is put there: it would be played
// into the new file, and it is put back where the old one stays.
class JournalAside {
 public:
  explicit JournalAside(fs::path journal)
      : journal_(std::move(journal)), aside_(fs::path(journal_).concat(".old")) {
    unlink(aside_.c_str());
    isAside_ = renameOverNothing(journal_, aside_) == 0;
  }
  JournalAside(const JournalAside&) = delete;
  JournalAside& operator=(const JournalAside&) = delete;
  ~JournalAside() {
    if (isAside_) renameOverNothing(aside_, journal_);
  }

  void drop() {
    if (std::exchange(isAside_, false)) unlink(aside_.c_str());
  }

 private:
  fs::path journal_;
  fs::path aside_;
  bool isAside_ = false;
};

}  // namespace

int writeAll(int handle, std::string_view bytes) {
  for (std::size_t put = 0; put < bytes.size();) {
    const ssize_t wrote = write(handle, bytes.data() + put, bytes.size() - put);
    if (wrote == 0) return ENOSPC;
    if (wrote < 0 && errno != EINTR) return errno;
    if (wrote > 0) put += static_cast<std::size_t>(wrote);
  }
  return 0;
}

int syncFolder(const fs::path& folder) {
  const Handle handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!handle) return errno;
  return fsync(handle.get()) == 0 ? 0 : errno;
}

int renameToFree(const fs::path& from, const fs::path& to) { return renameOverNothing(from, to); }

int putInPlace(const fs::path& draft, const fs::path& file, const Replacing& replacing,
               fs::path (*journalOf)(const fs::path&)) {
  JournalAside journal(journalOf(file));
  const int refusal = put(draft, file, replacing);
  if (refusal == 0) journal.drop();
  return refusal;
}

int replaceFile(const fs::path& file, std::string_view bytes) {
  // Whatever stands in the draft's place, even a named pipe that would hold the write up for
  // ever, goes first.
  const fs::path draft = draftOf(file);
  std::error_code ignored;
  fs::remove(draft, ignored);
  int error = 0;
  {
    const Handle out(
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!out) return errno;
    error = writeAll(out.get(), bytes);
    if (!error && fsync(out.get()) != 0) error = errno;
  }
  if (!error && rename(draft.c_str(), file.c_str()) != 0) error = errno;
  if (error) {
    fs::remove(draft, ignored);
    return error;
  }
  return syncFolder(file.parent_path());
}

}  // namespace desktop
