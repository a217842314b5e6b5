// The window's place read from its small file and written back, whole or not at all.
#include "desktop/program/window_place.h"

#include <cerrno>
#include <map>
#include <sstream>

#include "desktop/system/durable_files.h"
#include "desktop/system/file_bytes.h"
#include "engine/fault.h"

namespace desktop {

namespace fs = std::filesystem;

// Many times the six lines that are written.
constexpr std::size_t kLargestFile = 4096;

// A line a value: "width 1200". Full screen came later, and a file from before is of a window that
// was not; a release from before reads past it, and opens the window at its size.
std::optional<WindowPlace> readWindowPlace(const fs::path& file, bool* isUnread) {
  FileBytes read;
  try {
    read = readFile(file, kLargestFile);
  } catch (const engine::Shortage&) {
    if (isUnread) *isUnread = true;
    return std::nullopt;
  }
  if (read.state != engine::FileState::Whole) return std::nullopt;
  std::istringstream in(read.bytes);
  std::map<std::string, int> values;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string name;
    int value = 0;
    if (!(words >> name >> value) || !(words >> std::ws).eof()) return std::nullopt;
    values[name] = value;
  }
  if (!in.eof()) return std::nullopt;
  const auto isLength = [&](const char* name) {
    return values.contains(name) && values[name] >= WindowPlace::kSmallest &&
           values[name] <= WindowPlace::kLargest;
  };
  const auto isFlag = [&](const char* name) {
    return values.contains(name) && (values[name] == 0 || values[name] == 1);
  };
  if (!isLength("width") || !isLength("height") || !isLength("last-width") ||
      !isLength("last-height") || !isFlag("maximised") ||
      (values.contains("fullscreen") && !isFlag("fullscreen"))) {
    return std::nullopt;
  }
  return WindowPlace{.width = values["width"],
                     .height = values["height"],
                     .isMaximised = values["maximised"] == 1,
                     .lastWidth = values["last-width"],
                     .lastHeight = values["last-height"],
                     .isFullscreen = values["fullscreen"] == 1};
}

// A link replaced by a file of its own would leave the file that it names behind. So the file that
// it leads to is written, and made where it leads nowhere yet.
int writeWindowPlace(const fs::path& file, const WindowPlace& place) {
  constexpr int kMostLinks = 40;
  std::error_code error;
  fs::path target = file;
  for (int links = 0; fs::is_symlink(target, error); ++links) {
    if (links == kMostLinks) return ELOOP;
    const fs::path to = fs::read_symlink(target, error);
    if (error) return error.value();
    target = target.parent_path() / to;  // Whole, where the link names a whole path.
  }
  fs::create_directories(target.parent_path(), error);
  if (error) return error.value() == EEXIST ? ENOTDIR : error.value();
  std::ostringstream out;
  out << "width " << place.width << "\nheight " << place.height << "\nmaximised "
      << place.isMaximised << "\nlast-width " << place.lastWidth << "\nlast-height "
      << place.lastHeight << "\nfullscreen " << place.isFullscreen << '\n';
  // As the save is: a loss of power just after the close must not leave an empty file.
  return replaceFile(target, out.str());
}

}  // namespace desktop
