#include "desktop/durable_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "desktop/handle.h"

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
      if (S_ISREG(status.st_mode) && status.st_nlink == 1) return 0;
      break;
    case Replacing::What::That:
      if (FileIdentity{status.st_dev, status.st_ino} == replacing.that) return 0;
      break;
  }
  return EEXIST;
}

// Where the file system cannot rename so, a second name is made and the first removed: the name
// is still taken only where it is free.
int renameOverNothing(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (link(from.c_str(), to.c_str()) != 0) return errno;
  unlink(from.c_str());
  return 0;
}

// Where the file system cannot exchange two names, what stands at the name is moved aside in one
// step, looked at there, and put back where it may not be replaced.
int moveAsideAndPut(const fs::path& draft, const fs::path& file, const Replacing& replacing,
                    fs::path (*journalOf)(const fs::path&)) {
  const fs::path aside = fs::path(file).concat(".old");
  unlink(aside.c_str());
  if (rename(file.c_str(), aside.c_str()) != 0) {
    if (errno == ENOENT) return renameOverNothing(draft, file);
    return errno;
  }
  if (const int refusal = refusalToReplace(aside, replacing); refusal != 0) {
    renameOverNothing(aside, file);
    return refusal;
  }
  const int error = renameOverNothing(draft, file);
  if (error != 0) {
    renameOverNothing(aside, file);
    return error;
  }
  unlink(aside.c_str());
  unlink(journalOf(file).c_str());
  return 0;
}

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

// Never a look and then a rename: what came to the name between the two would be written over.
// The draft and what stands there change places in one step, and what came out is looked at: if
// it is not what may be replaced, they change back.
int putInPlace(const fs::path& draft, const fs::path& file, const Replacing& replacing,
               fs::path (*journalOf)(const fs::path&)) {
  if (replacing.what == Replacing::What::Nothing) {
    // Nothing stood at the name, so a journal there is of no file, and would be played into this.
    const int error = renameOverNothing(draft, file);
    if (error == 0) unlink(journalOf(file).c_str());
    return error;
  }
  if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) != 0) {
    if (errno == ENOENT) return putInPlace(draft, file, {Replacing::What::Nothing}, journalOf);
    if (errno != EINVAL && errno != ENOSYS) return errno;
    return moveAsideAndPut(draft, file, replacing, journalOf);
  }
  if (const int refusal = refusalToReplace(draft, replacing); refusal != 0) {
    renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE);
    return refusal;
  }
  unlink(draft.c_str());
  unlink(journalOf(file).c_str());
  return 0;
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
