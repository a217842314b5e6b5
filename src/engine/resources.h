// Pictures' sizes and property lists by name. Each is read once; asking again is a look-up.
#pragma once

#include "engine/ports.h"

namespace engine {

class Resources {
 public:
  Resources(Files& files, Host& host) : files_(files), host_(host) {}

  // A picture that does not exist is reported to the host and has no size.
  const Picture& picture(std::string_view name);
  const Property& propertyList(std::string_view name);

 private:
  Files& files_;
  Host& host_;
  ByName<Picture> pictures_;
  ByName<Property> lists_;
};

}  // namespace engine
