// Pictures' sizes and property lists by name. Each is read once; asking again is a look-up.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/ports.h"

namespace engine {

class Resources {
 public:
  Resources(Files& files, Host& host) : files_(files), host_(host) {}

  // A picture whose file is missing or damaged is reported and has no size. One whose file could
  // not be looked at for want of open files or memory has the size that its list gives it, and is
  // looked at again when it is next asked for; where the list itself could not be read, it has no
  // size until then.
  const Picture& picture(std::string_view name);
  const Property& propertyList(std::string_view name);
  // Asks again for each picture that could not be read for want of open files or memory, and
  // returns those that now have been, whatever they are found to be.
  std::vector<std::string> readUnreadAgain();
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
