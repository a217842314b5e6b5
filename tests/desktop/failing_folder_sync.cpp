// The tests' own fsync and fdatasync stand in for the system's, in the game's code and in SQLite's
// alike, and hand every call on to them but those on a folder while a FailingFolderSync lives.
#include "failing_folder_sync.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<bool> isFailing = false;
std::atomic<FailingFolderSync::Which> failing = FailingFolderSync::Which::Every;

}  // namespace

FailingFolderSync::FailingFolderSync(Which which) {
  failing = which;
  isFailing = true;
}
FailingFolderSync::~FailingFolderSync() { isFailing = false; }

namespace {

int failedOnAFolder(int handle) {
  struct stat status {};
  if (!isFailing || fstat(handle, &status) != 0 || !S_ISDIR(status.st_mode)) return 0;
  if (failing == FailingFolderSync::Which::AfterTheDraftIsPutInPlace &&
      faccessat(handle, "save.sqlite.new", F_OK, 0) == 0) {
    return 0;
  }
  errno = EIO;
  return -1;
}

}  // namespace

extern "C" int fsync(int handle) {
  static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  return failedOnAFolder(handle) ? -1 : system(handle);
}

// As SQLite syncs a folder.
extern "C" int fdatasync(int handle) {
  static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  return failedOnAFolder(handle) ? -1 : system(handle);
}
