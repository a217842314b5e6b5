// Makes each opening of a file of one name in the process fail while it lives, by open or open64
// as the game and its libraries call them, with the error given: as where the process has no
// descriptor left (EMFILE), the system has none (ENFILE), or the kernel has no memory to open it
// with (ENOMEM). Files of other names open as ever.
#pragma once

#include <string>

class FailingOpen {
 public:
  FailingOpen(std::string name, int error);
  FailingOpen(const FailingOpen&) = delete;
  FailingOpen& operator=(const FailingOpen&) = delete;
  ~FailingOpen();
};
