// The measurements. Each prints its own figures and wants a process of its own, so that none starts
// with the memory or the loaded pictures of another.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Trial {
  std::string_view name;
  void (*run)();
};

extern const std::vector<Trial> kTrials;

// The other end of the trial "start": shows the first frame and prints the time.
void showFirstFrame();
// The other end of the trial "slow-disk": plays the tour with every sync that much slower, and
// prints the busiest kitchen's drawn 99th percentile, the longest frame in play, the syncs made and
// the busiest kitchen's name.
void tourWithSlowSyncs(int syncMilliseconds);
// The start of a shell command that runs this program again.
std::string thisProgram();

}  // namespace bench
