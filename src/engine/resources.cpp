#include "engine/resources.h"

namespace engine {
namespace {

constexpr std::string_view kPictureSizes = "Pictures.plist";

}  // namespace

const Picture& Resources::picture(std::string_view name) {
  if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
  Picture picture{.name = std::string(name)};
  if (const Property* size = propertyList(kPictureSizes).find(name)) {
    picture.size = {static_cast<float>(size->number("width", 0)),
                    static_cast<float>(size->number("height", 0))};
  } else {
    host_.reportResource("missing picture " + picture.name);
  }
  return pictures_.emplace(name, picture).first->second;
}

const Property& Resources::propertyList(std::string_view name) {
  if (const auto known = lists_.find(name); known != lists_.end()) return known->second;
  return lists_.emplace(name, files_.readPropertyList(name)).first->second;
}

}  // namespace engine
