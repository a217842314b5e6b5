// Sorts timed frames by what they were spent on: building a screen, or play in a kitchen.
#pragma once

#include <map>

#include "rig/controls.h"

namespace bench {

class FrameLog {
 public:
  // Milliseconds, by the class name of a screen, popup, tab or kitchen.
  using Times = std::map<std::string, std::vector<double>>;

  explicit FrameLog(const rig::Controls& game) : game_(game) {}

  void note(double milliseconds);

  // Every frame of a kitchen once it has faded in, those with a popup over it too.
  const Times& play() const { return play_; }
  // The frame that makes a screen, plus the longest of the second after it: fading or popping in,
  // it may load its pictures only then.
  const Times& building() const { return building_; }

 private:
  const rig::Controls& game_;
  Times play_;
  Times building_;
  std::vector<std::string> layers_;
  std::string newest_;
  double makingTime_ = 0;
  int framesToWatch_ = 0;
};

}  // namespace bench
