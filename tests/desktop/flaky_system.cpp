// The tests' own stat and write stand in for the system's, and hand every call on to them but the
// one look at a path that a MissingForOneLook names, and the writes to files while
// WritesTakingNothing lives.
#include "flaky_system.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>

namespace {

std::mutex guard;
std::string missing;
bool isLookedAt = false;
std::atomic<bool> areWritesTakingNothing = false;

bool isMissing(const char* path) {
  const std::lock_guard lock(guard);
  if (missing.empty() || missing != path) return false;
  missing.clear();
  isLookedAt = true;
  errno = ENOENT;
  return true;
}

}  // namespace

MissingForOneLook::MissingForOneLook(const std::filesystem::path& path) {
  const std::lock_guard lock(guard);
  missing = path.string();
  isLookedAt = false;
}

MissingForOneLook::~MissingForOneLook() {
  const std::lock_guard lock(guard);
  missing.clear();
}

bool MissingForOneLook::wasLookedAt() const {
  const std::lock_guard lock(guard);
  return isLookedAt;
}

WritesTakingNothing::WritesTakingNothing() { areWritesTakingNothing = true; }
WritesTakingNothing::~WritesTakingNothing() { areWritesTakingNothing = false; }

extern "C" int stat(const char* path, struct stat* status) {
  static const auto system =
      reinterpret_cast<int (*)(const char*, struct stat*)>(dlsym(RTLD_NEXT, "stat"));
  return isMissing(path) ? -1 : system(path, status);
}

extern "C" ssize_t write(int handle, const void* bytes, size_t size) {
  static const auto system =
      reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(RTLD_NEXT, "write"));
  struct stat status {};
  if (areWritesTakingNothing && fstat(handle, &status) == 0 && S_ISREG(status.st_mode)) return 0;
  return system(handle, bytes, size);
}
