#include "engine/resources.h"

namespace engine {
namespace {

constexpr std::string_view kPictureSizes = "Pictures.plist";

}  // namespace

const Picture& Resources::picture(std::string_view name) {
  if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
  Picture picture{.name = std::string(name)};
  const Property* size = propertyList(kPictureSizes).find(name);
  const FileState file = size ? files_.pictureFile(name) : FileState::Missing;
  if (file == FileState::Whole) {
    picture.size = {static_cast<float>(size->number("width", 0)),
                    static_cast<float>(size->number("height", 0))};
  }
  // Kept before it is reported, since a host may throw.
  const Picture& kept = pictures_.emplace(name, picture).first->second;
  if (file != FileState::Whole) {
    report(kept.name,
           (file == FileState::Missing ? "missing picture " : "damaged picture ") + kept.name);
  }
  return kept;
}

void Resources::report(std::string_view file, const std::string& problem) {
  if (reported_.insert(problem).second) host_.reportResource(file, problem);
}

const Property& Resources::propertyList(std::string_view name) {
  if (const auto known = lists_.find(name); known != lists_.end()) return known->second;
  return lists_.emplace(name, files_.readPropertyList(name)).first->second;
}

}  // namespace engine
