#include "engine/resources.h"

#include <optional>

#include "engine/fault.h"

namespace engine {
namespace {

constexpr std::string_view kPictureSizes = "Pictures.plist";

}  // namespace

const Picture& Resources::picture(std::string_view name) {
  if (const auto known = pictures_.find(name);
      known != pictures_.end() && !unread_.contains(name)) {
    return known->second;
  }
  Picture picture{.name = std::string(name)};
  FileState file = FileState::Missing;
  std::optional<Shortage> shortage;
  const Property* size = nullptr;
  try {
    size = propertyList(kPictureSizes).find(name);
    if (size) file = files_.pictureFile(name);
  } catch (const Shortage& caught) {
    shortage = caught;
  }
  // Where only its file could not be looked at, it has the size that the list gives it, so that
  // what is laid out by it is laid out as ever while the picture itself waits to be read.
  if (size && (file == FileState::Whole || shortage)) {
    picture.size = {static_cast<float>(size->number("width", 0)),
                    static_cast<float>(size->number("height", 0))};
  }
  // Kept before it is reported, since a host may throw. One that was unread keeps its place as it
  // is read again, since what shows it points at it.
  const Picture& kept = pictures_.insert_or_assign(picture.name, picture).first->second;
  if (shortage) {
    unread_.insert(kept.name);
    host_.reportShortage(shortage->file().filename().string(), shortage->reason());
    return kept;
  }
  unread_.erase(kept.name);
  if (file != FileState::Whole) {
    report(kept.name,
           (file == FileState::Missing ? "missing picture " : "damaged picture ") + kept.name);
  }
  return kept;
}

std::vector<std::string> Resources::readUnreadAgain() {
  std::vector<std::string> read;
  for (const std::string& name : std::set(unread_)) {
    picture(name);
    if (!unread_.contains(name)) read.push_back(name);
  }
  return read;
}

void Resources::report(std::string_view file, const std::string& problem) {
  if (reported_.insert(problem).second) host_.reportResource(file, problem);
}

const Property& Resources::propertyList(std::string_view name) {
  if (const auto known = lists_.find(name); known != lists_.end()) return known->second;
  return lists_.emplace(name, files_.readPropertyList(name)).first->second;
}

}  // namespace engine
