// Makes each opening of a file of one name in the process fail while it lives, by open or open64
// as the game and its libraries call them, with the error given: as where the process has no
// descriptor left (EMFILE), the system has none (ENFILE), or the kernel has no memory to open it
// with (ENOMEM). Files of other names open as ever, and so does that one where only the openings
// that would write it fail, or only those that would make it.
#pragma once

#include <string>

class FailingOpen {
 public:
  enum class Opening { Any, ToWrite, ToMake };
  FailingOpen(std::string name, int error, Opening failing = Opening::Any);
  FailingOpen(const FailingOpen&) = delete;
  FailingOpen& operator=(const FailingOpen&) = delete;
  ~FailingOpen();
};
