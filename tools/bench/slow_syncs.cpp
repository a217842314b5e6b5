// The bench's own fsync and fdatasync stand in for the system's, in the game's code and in
// SQLite's alike: each hands the call on to the system's, and then waits as long as is set.
#include "bench/slow_syncs.h"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace bench {
namespace {

std::atomic<std::chrono::microseconds::rep> extraMicroseconds = 0;
std::atomic<long> made = 0;

int slowly(int result) {
  const int error = errno;
  ++made;
  std::this_thread::sleep_for(std::chrono::microseconds(extraMicroseconds.load()));
  errno = error;
  return result;
}

}  // namespace

void slowSyncs(std::chrono::microseconds extra) { extraMicroseconds = extra.count(); }
long syncsMade() { return made; }

}  // namespace bench

extern "C" int fsync(int handle) {
  static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  return bench::slowly(system(handle));
}

// As SQLite syncs its files.
extern "C" int fdatasync(int handle) {
  static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  return bench::slowly(system(handle));
}
