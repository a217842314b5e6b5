// The system's refusals in the player's words, and what it would hold against a write.
#include "desktop/system/system_refusals.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "desktop/system/file_system.h"
#include "engine/text.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// What the system holds against writing a file or folder that `whose` names: the marks that
// forbid even its owner to change it, then its permissions. Nothing where it is not there.
std::string refusalOf(const fs::path& name, const std::string& whose, bool isFolder) {
  // Read without opening it, as closing a file that SQLite has open would drop SQLite's locks.
  struct statx status {};
  if (statx(AT_FDCWD, name.c_str(), 0, STATX_BASIC_STATS, &status) == 0) {
    if (status.stx_attributes & STATX_ATTR_IMMUTABLE) {
      return whose + " is marked as never to be changed";
    }
    // Such a folder takes new files, but lets none be replaced or removed.
    if (status.stx_attributes & STATX_ATTR_APPEND) {
      return whose + (isFolder ? " is marked as one whose files may not be replaced"
                               : " is marked as one that may only be added to");
    }
  }
  const auto refused = [&](int mode) {
    return faccessat(AT_FDCWD, name.c_str(), mode, AT_EACCESS) == 0 ? 0 : errno;
  };
  // A file that cannot even be read is not one that can only be read.
  if (const int error = isFolder ? 0 : refused(R_OK); error && error != ENOENT) {
    return systemReason(error);
  }
  const int error = refused(isFolder ? W_OK | X_OK : W_OK);
  if (error == 0 || error == ENOENT) return "";
  return error == EACCES ? whose + " can only be read" : systemReason(error);
}

}  // namespace

std::string systemReason(int error) {
  switch (error) {
    case EACCES: return "permission is denied";
    case EPERM: return "the system does not permit it";
    case EROFS: return "the disk is read-only";
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "the disk quota is used up";
    case EFBIG: return "a limit on the size of files, set on the game, is reached";
    case ENOENT: return "it is not there";
    case ENOMEM: return "there is not enough memory";
  }
  return engine::withFirstLetter(std::strerror(error), false);
}

std::string whyUnwritable(const fs::path& named, std::string_view journalEnding) {
  // Where the save is a link, the file it leads to is written and its journal made beside that.
  std::error_code unresolved;
  const fs::path file = files::followLinks(named.c_str(), unresolved);
  if (std::string why = refusalOf(file, "it", false); !why.empty()) return why;
  const fs::path journal = fs::path(file).concat(journalEnding);
  struct stat status {};
  if (lstat(journal.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    const std::string whose = "its journal " + journal.filename().string();
    if (std::string why = refusalOf(journal, whose, false); !why.empty()) return why;
  }
  return whyFolderUnwritable(file.parent_path());
}

std::string whyFolderUnwritable(const fs::path& folder) {
  return refusalOf(folder, "its folder", true);
}

}  // namespace desktop
