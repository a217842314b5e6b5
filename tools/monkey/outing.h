// One stretch of the monkey's play, from a save of its own. It runs in a process of its own, so
// that a crash, a hang or a sanitizer's report is a failure like any other.
#pragma once

#include <cstdint>

#include "monkey/diary.h"

namespace monkey {

struct Outing {
  std::uint32_t seed;
  double seconds;

  Diary::Contents run() const;
  // What makes the driver's game the same as this outing's.
  std::string driveOptions() const;
};

}  // namespace monkey
