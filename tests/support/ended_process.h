// Waiting for a process that a test started, with a limit: a test that stands still for ever tells
// nothing, and holds up every test after it. A process may miss a TERM, as an X server does that
// takes it just as it goes to sleep, so it is then killed.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

// What waitpid tells of the process's end, or nothing if it has not ended within `patience`.
inline std::optional<int> endOf(pid_t process,
                                std::chrono::milliseconds patience = std::chrono::seconds(10)) {
  if (process <= 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(process, &status, WNOHANG);
    if (ended == process) return status;
    // Not a child, or already waited for: there is nothing more to wait for.
    if (ended < 0) return std::nullopt;
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Asks the process to end with `signal`, kills it if it has not ended after a few seconds, and
// waits for it a few seconds more. What waitpid tells of its end, or nothing if it is still there.
inline std::optional<int> endProcess(pid_t process, int signal = SIGTERM) {
  constexpr std::chrono::seconds kPatience(3);
  // kill() would take 0 and below for groups of processes.
  if (process <= 0) return std::nullopt;
  if (signal != SIGKILL) {
    kill(process, signal);
    if (const std::optional<int> status = endOf(process, kPatience)) return status;
  }
  kill(process, SIGKILL);
  return endOf(process, kPatience);
}
