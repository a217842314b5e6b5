// The tests' own open stands in for the system's, in the game's code and in the libraries' alike,
// and hands every call on to it but those for the file that a FailingOpen names.
#include "failing_open.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <string_view>

namespace {

// No error while the name is changed.
std::atomic<int> failure = 0;
std::string failingName;

bool isRefused(std::string_view file) {
  const int error = failure;
  if (error == 0 || !file.ends_with(failingName)) return false;
  file.remove_suffix(failingName.size());
  if (!file.empty() && !file.ends_with('/')) return false;
  errno = error;
  return true;
}

}  // namespace

FailingOpen::FailingOpen(std::string name, int error) {
  failingName = std::move(name);
  failure = error;
}

FailingOpen::~FailingOpen() { failure = 0; }

extern "C" int open(const char* file, int flags, ...) {
  static const auto system =
      reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
  // Only a call that may make a file passes a mode.
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list rest;
    va_start(rest, flags);
    mode = va_arg(rest, mode_t);
    va_end(rest);
  }
  return isRefused(file) ? -1 : system(file, flags, mode);
}
