// How the tests end a process that they started: one that misses the signal asking it to end is
// killed, so that no test waits for it for ever.
#include "ended_process.h"

#include <gmock/gmock.h>

namespace {

// A child that sleeps until a signal ends it, or that takes no notice of TERM; ready once this
// returns.
pid_t sleeper(bool missesTerm) {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    if (missesTerm) signal(SIGTERM, SIG_IGN);
    close(ends[0]);
    close(ends[1]);
    for (;;) pause();
  }
  close(ends[1]);
  char nothing = 0;
  // Ends as the child closes its end.
  [[maybe_unused]] const ssize_t read = ::read(ends[0], &nothing, 1);
  close(ends[0]);
  return child;
}

TEST(EndedProcess, EndsByTheSignalAskedForOrElseByKilling) {
  const struct {
    const char* what;
    bool missesTerm;
    int endedBy;
  } cases[] = {
      {"a process that ends when asked", false, SIGTERM},
      {"a process that misses the signal", true, SIGKILL},
  };
  for (const auto& [what, missesTerm, endedBy] : cases) {
    const pid_t child = sleeper(missesTerm);
    ASSERT_GT(child, 0) << what;
    const auto start = std::chrono::steady_clock::now();
    const std::optional<int> status = endProcess(child);
    ASSERT_TRUE(status) << what;
    EXPECT_TRUE(WIFSIGNALED(*status)) << what;
    EXPECT_EQ(WTERMSIG(*status), endedBy) << what;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << what;
  }
}

// A process already waited for, or none, is not waited for again: waitpid would take any child.
TEST(EndedProcess, WaitsForNothingWhereThereIsNoProcess) {
  EXPECT_FALSE(endOf(0, std::chrono::milliseconds(10)));
  EXPECT_FALSE(endProcess(0));
}

}  // namespace
