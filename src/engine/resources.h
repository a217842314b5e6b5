// Pictures' sizes and property lists by name. Each is read once; asking again is a look-up.
#pragma once

#include <set>

#include "engine/ports.h"

namespace engine {

class Resources {
 public:
  Resources(Files& files, Host& host) : files_(files), host_(host) {}

  // A picture whose file is missing or damaged is reported and has no size. So has one that could
  // not be read for want of open files or memory, until it is asked for once they are to be had.
  const Picture& picture(std::string_view name);
  const Property& propertyList(std::string_view name);
  // Tells the host of a resource that is missing or unreadable, the first time only.
  void report(std::string_view file, const std::string& problem);

 private:
  Files& files_;
  Host& host_;
  ByName<Picture> pictures_;
  // Pictures that are kept without a size only until they are next asked for.
  std::set<std::string, std::less<>> unread_;
  ByName<Property> lists_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
