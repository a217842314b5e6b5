// What may stand where the game expects a file, put there by a damaged install or another
// program. A reader that trusts the name crashes on a folder, waits for ever on a named pipe, and
// fills the memory from an endless device or from a file of absurd size.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

enum class NoFile { Folder, NamedPipe, EndlessDevice, HugeFile };

inline constexpr NoFile kNoFiles[] = {NoFile::Folder, NoFile::NamedPipe, NoFile::EndlessDevice,
                                      NoFile::HugeFile};

inline const char* nameOf(NoFile kind) {
  switch (kind) {
    case NoFile::Folder: return "a folder";
    case NoFile::NamedPipe: return "a named pipe";
    case NoFile::EndlessDevice: return "a link to /dev/zero";
    case NoFile::HugeFile: return "a file of a gigabyte";
  }
  return "";
}

// Stands in place of a file for as long as it lives, and then puts back what was there. A reader
// that still waits on the pipe after a while is let go with nothing but fails the test, rather
// than hanging it; so does one that has taken much memory meanwhile.
class StandIn {
 public:
  StandIn(std::filesystem::path place, NoFile kind) : place_(std::move(place)) {
    namespace fs = std::filesystem;
    constexpr std::uintmax_t kGigabyte = 1 << 30;
    if (fs::is_symlink(place_)) {
      link_ = fs::read_symlink(place_);
    } else if (fs::is_regular_file(place_)) {
      bytes_ = (std::ostringstream() << std::ifstream(place_, std::ios::binary).rdbuf()).str();
    }
    fs::remove(place_);
    switch (kind) {
      case NoFile::Folder: fs::create_directory(place_); break;
      case NoFile::NamedPipe:
        mkfifo(place_.c_str(), 0600);
        watch_ = std::jthread([this](std::stop_token stop) { watch(stop); });
        break;
      case NoFile::EndlessDevice: fs::create_symlink("/dev/zero", place_); break;
      case NoFile::HugeFile:
        // Sparse: it takes no room on the disk.
        std::ofstream{place_};
        fs::resize_file(place_, kGigabyte);
        break;
    }
    peakAtStart_ = peakMemory();
  }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  ~StandIn() {
    watch_ = {};
    EXPECT_FALSE(isWaitedOn_) << "it waits for a writer to the named pipe";
    EXPECT_LT(peakMemory() - peakAtStart_, kMuchMemory) << "it has taken much memory";
    std::filesystem::remove_all(place_);
    if (!link_.empty()) std::filesystem::create_symlink(link_, place_);
    if (bytes_) std::ofstream(place_, std::ios::binary) << *bytes_;
  }

 private:
  static constexpr long kMuchMemory = 256L << 20;
  static constexpr auto kPatience = std::chrono::seconds(5);
  static constexpr auto kAgain = std::chrono::milliseconds(100);

  static long peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024;
  }

  // A writer opens without waiting only while a reader has the pipe open, which one that looks
  // before it reads does for no time at all.
  void watch(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    const auto isStopped = [&] { return stop.stop_requested(); };
    for (auto wait = std::chrono::milliseconds(kPatience);
         !wake.wait_for(lock, stop, wait, isStopped); wait = kAgain) {
      if (const int writer = open(place_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
        isWaitedOn_ = true;
        close(writer);
      }
    }
  }

  std::filesystem::path place_;
  std::filesystem::path link_;
  std::optional<std::string> bytes_;
  long peakAtStart_ = 0;
  std::atomic<bool> isWaitedOn_ = false;
  std::jthread watch_;
};
