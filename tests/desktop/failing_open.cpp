// The tests' own open and open64 stand in for the system's, in the game's code and in the
// libraries' alike, as SQLite opens its files by the second, and hand every call on to them but
// those for the file that a FailingOpen names. A file opened in a folder, by openat, opens as ever.
#include "failing_open.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <string>
#include <string_view>

namespace {

// No error while the name is changed.
std::atomic<int> failure = 0;
std::string failingName;
std::atomic<FailingOpen::Opening> failing = FailingOpen::Opening::Any;

bool isRefused(std::string_view file, int flags) {
  const int error = failure;
  if (error == 0 || !file.ends_with(failingName)) return false;
  if (failing == FailingOpen::Opening::ToWrite && (flags & O_ACCMODE) == O_RDONLY) return false;
  // The system refuses to make a file only where none stands at the name.
  if (struct stat status{};
      failing == FailingOpen::Opening::ToMake &&
      ((flags & O_CREAT) == 0 || lstat(std::string(file).c_str(), &status) == 0)) {
    return false;
  }
  file.remove_suffix(failingName.size());
  if (!file.empty() && !file.ends_with('/')) return false;
  errno = error;
  return true;
}

}  // namespace

FailingOpen::FailingOpen(std::string name, int error, Opening opening) {
  failingName = std::move(name);
  failing = opening;
  failure = error;
}

FailingOpen::~FailingOpen() { failure = 0; }

namespace {

using Open = int (*)(const char*, int, ...);

// Only a call that may make a file passes a mode.
int openUnlessRefused(Open system, const char* file, int flags, va_list rest) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) mode = va_arg(rest, mode_t);
  return isRefused(file, flags) ? -1 : system(file, flags, mode);
}

}  // namespace

extern "C" int open(const char* file, int flags, ...) {
  static const auto system = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
  va_list rest;
  va_start(rest, flags);
  const int handle = openUnlessRefused(system, file, flags, rest);
  va_end(rest);
  return handle;
}

extern "C" int open64(const char* file, int flags, ...) {
  static const auto system = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open64"));
  va_list rest;
  va_start(rest, flags);
  const int handle = openUnlessRefused(system, file, flags, rest);
  va_end(rest);
  return handle;
}
