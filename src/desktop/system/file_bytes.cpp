// A game file read whole, and why it could not be, as a shortage or a fault.
#include "desktop/system/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "desktop/system/system_refusals.h"
#include "engine/fault.h"
#include "engine/text.h"

namespace desktop {
namespace {

using engine::FileState;

// Closed on every way out.
struct Descriptor {
  int number;
  ~Descriptor() {
    if (number >= 0) close(number);
  }
};

FileBytes damaged(std::string problem) {
  return {.state = FileState::Damaged, .problem = std::move(problem)};
}

FileBytes failed(const std::filesystem::path& file) {
  const int error = errno;
  if (error == ENOENT || error == ENOTDIR) return {.problem = "the file is missing"};
  if (error == EMFILE || error == ENFILE || error == ENOMEM) {
    throw engine::Shortage(file, systemReason(error));
  }
  return damaged(std::strerror(error));
}

// Until the end, or until there is more than `largest`: the file may have grown since it was
// measured.
bool readAll(int descriptor, std::size_t expected, std::size_t largest, std::string& bytes) {
  bytes.resize(std::min(expected, largest) + 1);
  std::size_t length = 0;
  while (length <= largest) {
    if (length == bytes.size()) bytes.resize(std::min(2 * length, largest + 1));
    const ssize_t got = read(descriptor, bytes.data() + length, bytes.size() - length);
    if (got == 0) break;
    if (got < 0 && errno != EINTR) return false;
    if (got > 0) length += got;
  }
  bytes.resize(length);
  return true;
}

}  // namespace

FileBytes readFile(const std::filesystem::path& file, std::size_t largest) {
  // Not blocking, so that opening a named pipe does not wait for a writer. All that follows asks
  // the open file, not the name, which may point elsewhere by then.
  const Descriptor descriptor{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  struct stat status {};
  if (descriptor.number < 0 || fstat(descriptor.number, &status) != 0) return failed(file);
  if (!S_ISREG(status.st_mode)) return damaged("not a regular file");
  const auto tooLarge = [&] { return damaged(engine::format("larger than %zu bytes", largest)); };
  if (static_cast<std::uintmax_t>(status.st_size) > largest) return tooLarge();
  FileBytes read{.state = FileState::Whole};
  if (!readAll(descriptor.number, status.st_size, largest, read.bytes)) return failed(file);
  if (read.bytes.size() > largest) return tooLarge();
  return read;
}

}  // namespace desktop
