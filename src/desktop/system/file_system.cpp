// The system's files, as the save asks them: each call to the system, and nothing decided.
#include "desktop/system/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>

#include "desktop/system/durable_files.h"

namespace desktop::files {

// Only with Names::Count does the number of names matter: a plain file with two hard links is then
// a Link, while Names::One calls it a File.
Entry entryAt(const fs::path& name, Names names) {
  struct stat status {};
  if (lstat(name.c_str(), &status) != 0) return Entry::None;
  if (S_ISLNK(status.st_mode)) return Entry::Link;
  if (!S_ISREG(status.st_mode)) return Entry::Other;
  return names == Names::Count && hasOtherNames(name, status) ? Entry::Link : Entry::File;
}

// A share may keep a count from before a name was removed, as just after a link and an unlink
// that put a file in its place: a count above one is asked of the share itself.
bool hasOtherNames(const fs::path& name, const struct stat& status) {
  // One name, the usual count, settles it without a second call to the system.
  if (status.st_nlink <= 1) return false;
  struct statx fresh {};
  // In doubt the answer is yes: a refused call, or a reply that leaves out the count, is taken as
  // other names, so that a shared file is not mistaken for one that stands alone.
  return statx(AT_FDCWD, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, STATX_NLINK,
               &fresh) != 0 ||
         (fresh.stx_mask & STATX_NLINK) == 0 || fresh.stx_nlink > 1;
}

// A link is followed here, unlike in entryAt: one that leads to a plain file gives 0, and one that
// leads nowhere gives ENOENT.
int fileAt(const fs::path& name) {
  struct stat status {};
  if (stat(name.c_str(), &status) != 0) return errno;
  return S_ISREG(status.st_mode) ? 0 : ENODEV;
}

bool isThere(const fs::path& name, std::error_code& error) { return fs::exists(name, error); }

std::string followLinks(const char* file, std::error_code& error) {
  // As many links as Linux itself follows in one path.
  constexpr int kMostLinks = 40;
  std::string whole = file[0] == '/' ? file : fs::absolute(file, error).string();
  for (int links = 0; links < kMostLinks; ++links) {
    std::array<char, 4096> target{};
    const ssize_t length = readlink(whole.c_str(), target.data(), target.size());
    // A failed readlink is the usual way out, as it fails on what is not a link. A full buffer may
    // hold a target cut short, so that one is not followed either.
    if (length <= 0 || length == std::ssize(target)) return whole;
    const std::string to(target.data(), static_cast<std::size_t>(length));
    // A relative target counts from the link's own folder: /a/b leading to c gives /a/c.
    whole = to[0] == '/' ? to : (fs::path(whole).parent_path() / to).string();
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return whole;
}

OpenFolder openFolder(const fs::path& folder) {
  std::error_code made;
  fs::create_directories(folder, made);
  if (made) return {.error = made.value(), .isUnmade = true};
  OpenFolder opened{Handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))};
  if (opened.handle) return opened;
  opened.unreadable = errno;
  // O_PATH needs no right to read the folder. Such a handle still serves openat, but cannot be
  // synced.
  opened.handle = Handle(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!opened.handle) opened.error = errno;
  return opened;
}

Opened openIn(int folder, const char* name, Access access) {
  const int flags = access == Access::Write ? O_RDWR | O_CREAT : O_RDONLY;
  Opened opened{Handle(openat(folder, name, flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644))};
  if (!opened.handle) opened.error = errno;
  return opened;
}

Handle openFileToLock(const fs::path& file) {
  Handle handle(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  // Asked of the open handle, so the answer is about the very file that would be locked, even if
  // the name has since been given to another.
  if (!handle || fstat(handle.get(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  return handle;
}

int refusalToWrite(const fs::path& file) {
  // With neither O_CREAT nor O_TRUNC, the trial makes no file and leaves the contents as they are.
  const Handle handle(open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  return handle ? 0 : errno;
}

int refusalToMake(const fs::path& file) {
  const Handle handle(
      open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  // O_EXCL makes the open fail where anything stands, so the unlink below is reached only for a
  // file made here.
  if (!handle) return errno == EEXIST ? 0 : errno;
  unlink(file.c_str());
  return 0;
}

// Both handles share one open file, so a lock from lockAlone taken through either stays until both
// are closed or it is released.
Handle duplicate(int handle) { return Handle(fcntl(handle, F_DUPFD_CLOEXEC, 0)); }

std::optional<std::string> readAt(int handle, std::uint64_t offset, std::size_t size) {
  std::string bytes(size, '\0');
  std::size_t got = 0;
  while (got < size) {
    // pread leaves the handle's own position alone. It may give less than asked, so the loop goes
    // on until `size` bytes or the end.
    const ssize_t read = pread(handle, bytes.data() + got, size - got, offset + got);
    if (read == 0) break;
    if (read < 0 && errno != EINTR) return std::nullopt;
    if (read > 0) got += static_cast<std::size_t>(read);
  }
  bytes.resize(got);
  return bytes;
}

std::optional<std::uint64_t> sizeOf(int handle) {
  struct stat status {};
  if (fstat(handle, &status) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(status.st_size);
}

int shareBytes(int handle, off_t start, off_t length) {
  struct flock lock {};
  lock.l_type = F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  if (fcntl(handle, F_SETLK, &lock) == 0) return 0;
  // A lock held by another process may be reported as EACCES or EAGAIN, so callers are given one
  // number for both.
  return errno == EACCES ? EAGAIN : errno;
}

int lockAlone(int handle) { return flock(handle, LOCK_EX | LOCK_NB) == 0 ? 0 : errno; }

int copyFile(const fs::path& from, const fs::path& to) {
  const Handle source(open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!source) return errno;
  // A file already at `to` is refused here, before the unlink below could reach it.
  const Handle copy(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!copy) return errno;
  int error = 0;
  char buffer[1 << 16];
  for (ssize_t got = 0; !error && (got = read(source.get(), buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      // An interrupted read leaves `error` at 0, so the loop reads again; any other failure ends
      // it.
      if (errno != EINTR) error = errno;
      continue;
    }
    error = writeAll(copy.get(), {buffer, static_cast<std::size_t>(got)});
  }
  // A write may be accepted and fail only on its way to the disk, which the sync reveals. The new
  // name itself is not synced here: that takes syncFolder.
  if (!error && fsync(copy.get()) != 0) error = errno;
  if (error) unlink(to.c_str());
  return error;
}

void removeFile(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
}

bool isNearSizeLimit(std::span<const fs::path> files, off_t margin) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  return std::ranges::any_of(files, [&](const fs::path& file) {
    struct stat status {};
    // With a limit of 1000 and a margin of 100, a file of 900 bytes counts and one of 899 does
    // not. A file that is missing does not count.
    return stat(file.c_str(), &status) == 0 &&
           static_cast<rlim_t>(status.st_size + margin) >= limit.rlim_cur;
  });
}

void fillRandomly(std::span<unsigned char> bytes) {
  // A failed or partial fill is not kept: every byte is then drawn anew below.
  if (getrandom(bytes.data(), bytes.size(), 0) == std::ssize(bytes)) return;
  std::random_device device;
  for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device());
}

}  // namespace desktop::files
