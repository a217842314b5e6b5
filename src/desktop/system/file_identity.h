// Which file on which disk, whatever the names that lead to it.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace desktop {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

inline std::optional<FileIdentity> identityOf(int handle) {
  struct stat status {};
  if (fstat(handle, &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

// Of the file that the name leads to, or, not followed, of the link that it may be.
inline std::optional<FileIdentity> identityAt(const std::filesystem::path& file, bool isFollowed) {
  struct stat status {};
  if ((isFollowed ? stat : lstat)(file.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

// A file as it stood: which file, its size and when what it holds last changed. A copy made into
// it, as `cp` makes one, leaves it the same file, but moves those on; a rename, which changes the
// time of its last change of any kind, does not.
struct FileVersion {
  FileIdentity identity;
  off_t size = 0;
  std::int64_t modified = 0;  // In nanoseconds.
  bool operator==(const FileVersion&) const = default;
};

inline FileVersion versionOf(const struct stat& status) {
  return {{status.st_dev, status.st_ino},
          status.st_size,
          std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// Of what the name stands for, or, not followed, of the link that it may be, with the system's
// error number where there is no version: ENOENT where nothing stands at the name.
struct Versioned {
  std::optional<FileVersion> version;
  int error = 0;
};
inline Versioned versionAt(const std::filesystem::path& file, bool isFollowed = false) {
  struct stat status {};
  if ((isFollowed ? stat : lstat)(file.c_str(), &status) != 0) return {std::nullopt, errno};
  return {versionOf(status)};
}

}  // namespace desktop
