/*
 * Reads the clocks and the kernel's account of this process, and prints figures as rows that are
 * judged as they are printed. A row that misses its aim sets one flag for the whole process, and
 * the closing verdict reads that flag, so it covers only the rows printed before it is asked. The
 * flag has no lock, so rows are to be printed from one thread.
 */
#include "bench/gauges.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/text.h"

namespace bench {
namespace {

bool hasMissed = false;

double mebibytesOf(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // A line reads like "VmRSS:   51200 kB": stod skips the blanks and stops at the unit, and
    // 51200 / 1024 gives 50 MiB.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("the system does not tell " + std::string(field));
}

void printRow(const std::string& what, const std::string& value, const std::string& most,
              std::string_view verdict, std::string_view remark) {
  // Flushed row by row, so that a row already printed is not lost if a later measurement ends the
  // process.
  std::cout << engine::format("%-44s %11s %10s  ", what.c_str(), value.c_str(), most.c_str())
            << verdict << remark << std::endl;
}

}  // namespace

double nowInMilliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

double cpuMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
double threadCpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

double mebibytesNow() { return mebibytesOf("VmRSS:"); }
double mebibytesAtPeak() { return mebibytesOf("VmHWM:"); }

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // The nearest rank, counted from 1: for 9 values and a share of 0.5, 4.5 is rounded up to 5, the
  // middle one, and a share of 1 gives the largest. With no values the rank is 0, and taking 1
  // from it wraps round to a huge index, which at() refuses by throwing.
  const double rank = std::ceil(share * static_cast<double>(values.size()));
  return values.at(static_cast<std::size_t>(rank) - 1);
}

void printHeading() { printRow("", "measured", "at most", "", ""); }

void printFigure(std::string_view what, double value, double most, std::string_view unit,
                 std::string_view remark) {
  const auto amount = [unit](double number) {
    // From 1000 on, %.3g would turn to exponents, 1234 into 1.23e+03, so whole numbers are printed
    // there.
    return engine::format(number < 1000 ? "%.3g " : "%.0f ", number) + std::string(unit);
  };
  // Asked this way round, a value that is not a number counts as missed, where value > most would
  // let it pass. A value equal to its aim meets it, so an aim of 0 can be met by 0.
  hasMissed |= !(value <= most);
  printRow(std::string(what), amount(value), amount(most), value <= most ? "met     " : "MISSED  ",
           remark);
}

bool haveAllMet() { return !hasMissed; }

void printLoad() {
  std::ifstream file("/proc/loadavg");
  double lastMinute = 0, lastFive = 0, lastFifteen = 0;
  if (!(file >> lastMinute >> lastFive >> lastFifteen)) {
    std::cout << "  the machine's load cannot be read" << std::endl;
    return;
  }
  std::cout << engine::format(
                   "  the machine's load: %.2f, %.2f and %.2f in the last 1, 5 and 15 "
                   "minutes, on %u cores",
                   lastMinute, lastFive, lastFifteen, std::thread::hardware_concurrency())
            << std::endl;
}

}  // namespace bench
