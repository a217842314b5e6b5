// The tests' own fsync stands in for the system's, in the game's code and in SQLite's alike, and
// hands every call on to it but those on a folder while a FailingFolderSync lives.
#include "failing_folder_sync.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<bool> isFailing = false;

}  // namespace

FailingFolderSync::FailingFolderSync() { isFailing = true; }
FailingFolderSync::~FailingFolderSync() { isFailing = false; }

extern "C" int fsync(int handle) {
  static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  struct stat status {};
  if (isFailing && fstat(handle, &status) == 0 && S_ISDIR(status.st_mode)) {
    errno = EIO;
    return -1;
  }
  return system(handle);
}
