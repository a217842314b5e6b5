// Which file on which disk, whatever the names that lead to it.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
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

// The same, with the system's error number where there is no identity: ENOENT where nothing
// stands at the name.
struct Identified {
  std::optional<FileIdentity> identity;
  int error = 0;
};
inline Identified identify(const std::filesystem::path& file, bool isFollowed) {
  struct stat status {};
  if ((isFollowed ? stat : lstat)(file.c_str(), &status) != 0) return {std::nullopt, errno};
  return {FileIdentity{status.st_dev, status.st_ino}};
}

}  // namespace desktop
