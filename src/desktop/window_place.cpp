#include "desktop/window_place.h"

#include <fstream>
#include <map>
#include <sstream>

#include "desktop/file_bytes.h"

namespace desktop {

namespace fs = std::filesystem;

// Many times the five lines that are written.
constexpr std::size_t kLargestFile = 4096;

// A line a value: "width 1200".
std::optional<WindowPlace> readWindowPlace(const fs::path& file) {
  const FileBytes read = readFile(file, kLargestFile);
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
  if (!isLength("width") || !isLength("height") || !isLength("last-width") ||
      !isLength("last-height") || !values.contains("maximised") || values["maximised"] < 0 ||
      values["maximised"] > 1) {
    return std::nullopt;
  }
  return WindowPlace{.width = values["width"],
                     .height = values["height"],
                     .isMaximised = values["maximised"] == 1,
                     .lastWidth = values["last-width"],
                     .lastHeight = values["last-height"]};
}

void writeWindowPlace(const fs::path& file, const WindowPlace& place) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // Written beside and then moved over, so that a file is always whole. Whatever stands in the
  // draft's place, even a named pipe that would hold the close up for ever, goes first.
  const fs::path fresh = fs::path(file).concat(".new");
  fs::remove(fresh, error);
  bool isWritten = false;
  {
    std::ofstream out(fresh);
    out << "width " << place.width << "\nheight " << place.height << "\nmaximised "
        << place.isMaximised << "\nlast-width " << place.lastWidth << "\nlast-height "
        << place.lastHeight << '\n';
    isWritten = static_cast<bool>(out.flush());
  }
  if (isWritten) fs::rename(fresh, file, error);
  if (!isWritten || error) fs::remove(fresh, error);
}

}  // namespace desktop
