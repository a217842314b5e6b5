#include "desktop/user_folders.h"

#include <cstdlib>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A relative path in the variable is to be ignored.
fs::path folderOf(const char* variable, const char* usualUnderHome) {
  const char* set = std::getenv(variable);
  if (set && set[0] == '/') return fs::path(set) / "brackmoor";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / usualUnderHome / "brackmoor";
}

}  // namespace

fs::path userSaveFolder() { return folderOf("XDG_DATA_HOME", ".local/share"); }
fs::path userConfigFolder() { return folderOf("XDG_CONFIG_HOME", ".config"); }

}  // namespace desktop
