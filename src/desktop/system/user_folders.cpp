// Brackmoor's folders under the XDG base directories, with their defaults.
#include "desktop/system/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/fault.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Where HOME is not set, the user's entry in the password database tells the home folder.
fs::path home() {
  if (const char* set = std::getenv("HOME"); set && set[0]) return set;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0]) {
    return entry->pw_dir;
  }
  throw engine::Fault(
      "Your home folder is not known: HOME is not set, and your user has no home "
      "in the password database.");
}

// A relative path in the variable is to be ignored.
fs::path folderOf(const char* variable, const char* usualUnderHome) {
  const char* set = std::getenv(variable);
  if (set && set[0] == '/') return fs::path(set) / "brackmoor";
  return home() / usualUnderHome / "brackmoor";
}

}  // namespace

fs::path userSaveFolder() { return folderOf("XDG_DATA_HOME", ".local/share"); }
fs::path userConfigFolder() { return folderOf("XDG_CONFIG_HOME", ".config"); }

}  // namespace desktop
