// Reading this process's time and memory, and printing a figure beside its target.
#pragma once

#include <string_view>
#include <vector>

namespace bench {

// On a clock that all processes share.
double nowInMilliseconds();
// Of all threads.
double cpuMilliseconds();
// Of the thread that asks.
double threadCpuMilliseconds();
// Resident, shared libraries included.
double mebibytesNow();
double mebibytesAtPeak();

// The value that `share` of the values do not exceed. Throws when there are none.
double percentile(std::vector<double> values, double share);

void printHeading();
// A row: the figure, its aim, whether it met it, and the remark. A missed aim is remembered.
void printFigure(std::string_view what, double value, double most, std::string_view unit,
                 std::string_view remark);
// Whether every figure printed so far has met its aim.
bool haveAllMet();
// The machine's load, as the system gives it, under what was printed: figures move with it.
void printLoad();

}  // namespace bench
