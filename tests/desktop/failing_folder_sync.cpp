// The tests' own fsync and fdatasync stand in for the system's, in the game's code and in SQLite's
// alike, and hand every call on to them but those on a folder while a FailingFolderSync lives, and
// those on a file of the name that a FailingFileSync gives while it lives.
#include "failing_folder_sync.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <string_view>

namespace {

std::atomic<bool> isFailing = false;
std::atomic<FailingFolderSync::Which> failing = FailingFolderSync::Which::Every;
std::atomic<int> fileFailure = 0;
std::string failingFile;

}  // namespace

FailingFolderSync::FailingFolderSync(Which which) {
  failing = which;
  isFailing = true;
}
FailingFolderSync::~FailingFolderSync() { isFailing = false; }

FailingFileSync::FailingFileSync(const char* name, int error) {
  failingFile = name;
  fileFailure = error;
}
FailingFileSync::~FailingFileSync() { fileFailure = 0; }

namespace {

// Whether the handle is on a file of the failing name, as the system names its open files.
bool failedOnTheFile(int handle) {
  const int error = fileFailure;
  if (error == 0) return false;
  char name[4096] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(handle);
  const ssize_t length = readlink(link.c_str(), name, sizeof name - 1);
  if (length <= 0 || !std::string_view(name, length).ends_with("/" + failingFile)) return false;
  errno = error;
  return true;
}

int isRefused(int handle) {
  if (failedOnTheFile(handle)) return 1;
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
  return isRefused(handle) ? -1 : system(handle);
}

// As SQLite syncs a folder.
extern "C" int fdatasync(int handle) {
  static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  return isRefused(handle) ? -1 : system(handle);
}
