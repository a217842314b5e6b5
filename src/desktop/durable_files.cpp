#include "desktop/durable_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "desktop/handle.h"

namespace desktop {

namespace fs = std::filesystem;

int syncFolder(const fs::path& folder) {
  const Handle handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!handle) return errno;
  return fsync(handle.get()) == 0 ? 0 : errno;
}

int replaceFile(const fs::path& file, std::string_view bytes) {
  // Whatever stands in the draft's place, even a named pipe that would hold the write up for
  // ever, goes first.
  const fs::path draft = draftOf(file);
  std::error_code ignored;
  fs::remove(draft, ignored);
  int error = 0;
  {
    const Handle out(
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!out) return errno;
    for (std::size_t put = 0; !error && put < bytes.size();) {
      const ssize_t wrote = write(out.get(), bytes.data() + put, bytes.size() - put);
      if (wrote < 0 && errno != EINTR) error = errno;
      if (wrote > 0) put += static_cast<std::size_t>(wrote);
    }
    if (!error && fsync(out.get()) != 0) error = errno;
  }
  if (!error && rename(draft.c_str(), file.c_str()) != 0) error = errno;
  if (error) {
    fs::remove(draft, ignored);
    return error;
  }
  return syncFolder(file.parent_path());
}

}  // namespace desktop
