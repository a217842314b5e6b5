// A slow disk, for the bench: every sync in the process, in the game's code and in SQLite's alike,
// takes that much longer than the system's own, as on a spinning disk, an SD card, a network home
// or a disk busy with other work.
#pragma once

#include <chrono>

namespace bench {

// From now on; zero for syncs as the system makes them.
void slowSyncs(std::chrono::microseconds extra);
// How many syncs have been made since the start.
long syncsMade();

}  // namespace bench
