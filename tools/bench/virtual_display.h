// An X server without a screen, for a machine that has no display. While it lives, DISPLAY names
// it.
#pragma once

#include <sys/types.h>

namespace bench {

class VirtualDisplay {
 public:
  // Throws when Xvfb is not installed or does not start.
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

 private:
  pid_t server_ = 0;
};

}  // namespace bench
