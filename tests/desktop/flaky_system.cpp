// The tests' own stat, rename, renameat2 and write stand in for the system's, and hand every call
// on to them but the one look at a path that a MissingForOneLook names, the one rename to the name
// that a ComingAtTheName names, and the writes to files while WritesTakingNothing lives.
#include "flaky_system.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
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
std::string coming;
std::string comingBytes;
bool hasComeThere = false;

template <typename Call>
Call systemCall(const char* name) {
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

// Puts the file at the name, once, with the system's own calls.
void comeTo(const char* to) {
  std::string bytes;
  {
    const std::lock_guard lock(guard);
    if (coming.empty() || coming != to) return;
    // Cleared under the lock, so that of several renames to the name only the first finds it; the
    // flag below stays set to tell of it afterwards.
    coming.clear();
    hasComeThere = true;
    bytes = comingBytes;
  }
  static const auto rename = systemCall<int (*)(const char*, const char*)>("rename");
  static const auto write = systemCall<ssize_t (*)(int, const void*, size_t)>("write");
  // Written beside the name and then renamed, so that the file appears there whole and at once.
  const std::string first = std::string(to) + ".coming";
  const int file = open(first.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  write(file, bytes.data(), bytes.size());
  close(file);
  rename(first.c_str(), to);
}

bool isMissing(const char* path) {
  const std::lock_guard lock(guard);
  // Compared as text: another spelling of the same path is not taken for it.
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

ComingAtTheName::ComingAtTheName(const std::filesystem::path& path, std::string bytes) {
  const std::lock_guard lock(guard);
  coming = path.string();
  comingBytes = std::move(bytes);
  hasComeThere = false;
}

ComingAtTheName::~ComingAtTheName() {
  const std::lock_guard lock(guard);
  coming.clear();
}

bool ComingAtTheName::hasCome() const {
  const std::lock_guard lock(guard);
  return hasComeThere;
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
  // Only regular files are cut short, and with 0 bytes taken rather than an error; pipes and
  // terminals are written to as ever.
  if (areWritesTakingNothing && fstat(handle, &status) == 0 && S_ISREG(status.st_mode)) return 0;
  return system(handle, bytes, size);
}

extern "C" int rename(const char* from, const char* to) {
  static const auto system = systemCall<int (*)(const char*, const char*)>("rename");
  // The other file must stand there before the real rename runs, which then replaces it.
  comeTo(to);
  return system(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) {
  static const auto system =
      systemCall<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
  // Compares the name as passed, without regard to the folder's handle. With RENAME_NOREPLACE the
  // real call then fails with EEXIST.
  comeTo(to);
  return system(fromFolder, from, toFolder, to, flags);
}
