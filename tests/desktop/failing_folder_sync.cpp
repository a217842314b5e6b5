// The tests' own fsync and fdatasync stand in for the system's, in the game's code and in SQLite's
// alike, and hand every call on to them but those on a folder while a FailingFolderSync lives, and
// those on a file of the name that a FailingFileSync gives while it lives. While a HeldSyncs lives,
// each waits first until it is let go.
#include "failing_folder_sync.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>

#include "held_syncs.h"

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

std::mutex holding;
std::condition_variable changed;
bool isHeld = false;
int waiting = 0;

void waitWhileHeld() {
  std::unique_lock lock(holding);
  if (!isHeld) return;
  ++waiting;
  changed.notify_all();
  changed.wait(lock, [] { return !isHeld; });
  --waiting;
}

}  // namespace

HeldSyncs::HeldSyncs() {
  const std::lock_guard lock(holding);
  isHeld = true;
}
HeldSyncs::~HeldSyncs() { letGo(); }

void HeldSyncs::waitForOne() const {
  std::unique_lock lock(holding);
  changed.wait(lock, [] { return waiting > 0; });
}

bool HeldSyncs::isHolding() const {
  const std::lock_guard lock(holding);
  return waiting > 0;
}

void HeldSyncs::letGo() {
  const std::lock_guard lock(holding);
  isHeld = false;
  changed.notify_all();
}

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
  waitWhileHeld();
  return isRefused(handle) ? -1 : system(handle);
}

// As SQLite syncs a folder.
extern "C" int fdatasync(int handle) {
  static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  waitWhileHeld();
  return isRefused(handle) ? -1 : system(handle);
}
