// How the program that players start ends when the world around it fails: a signal from the
// desktop, a log that no one reads, too little memory.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cstring>
#include <iostream>

#include "running_game.h"

namespace desktop {
namespace {

// A window manager's logout, a closing terminal, a signal that a program has no use for but to
// be ended by, and the like end it as a closed window does: its place is kept for the next start.
// So do a log into a pipe that no one reads any more, and an X server that goes away. A launcher
// that left TERM ignored once kept the signals that were passed on as TERM from ending it.
TEST(EndedGame, OnASignalOrWithAClosedLogItKeepsTheWindowsPlace) {
  struct Case {
    std::string name;
    int signal;
    std::function<void()> beforeStart;
    bool losesTheDisplay = false;
    // Of 30 bits a pixel with no visual of eight bits a colour, the game widens its frame itself
    // and puts it on the window through Xlib.
    bool isDeepColour = false;
  };
  const auto closedLog = [] {
    int ends[2];
    if (pipe(ends) != 0) _exit(EXIT_FAILURE);
    close(ends[0]);
    dup2(ends[1], STDERR_FILENO);
  };
  // As `trap '' TERM PIPE CHLD; exec brackmoor` does.
  const auto ignoringTerm = [] {
    for (const int signal : {SIGTERM, SIGPIPE, SIGCHLD}) std::signal(signal, SIG_IGN);
  };
  std::vector<Case> cases = {
      {"SIGTERM", SIGTERM, {}},
      {"SIGINT", SIGINT, {}},
      {"the X server gone", 0, {}, true},
      {"a log into a closed pipe", SIGTERM, closedLog},
      {"the X server gone under a deep-colour frame", 0, {}, true, true},
  };
  for (const int signal :
       {SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF}) {
    cases.push_back({sigabbrev_np(signal), signal, {}});
    cases.push_back(
        {std::string(sigabbrev_np(signal)) + " with TERM ignored", signal, ignoringTerm});
  }
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder home;
    std::optional<RunningGame> started;
    try {
      started.emplace(home.path(), one.beforeStart, one.isDeepColour ? 30 : 24,
                      one.isDeepColour ? std::vector<std::string>{"-extension", "Composite"}
                                       : std::vector<std::string>{});
    } catch (const std::runtime_error& error) {
      std::cout << "Left out, as Xvfb does not make such a screen here: " << error.what() << '\n';
      continue;
    }
    RunningGame& game = *started;
    ASSERT_TRUE(game.hasStarted());
    ASSERT_TRUE(game.waitForAWindow()) << home.read("errors");
    // Past its first frames, in which it logs, and its first keeping of the place, so that what
    // stands there at the end is the end's.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::filesystem::remove(home.path() / "brackmoor" / "window");
    if (one.losesTheDisplay) {
      game.loseTheDisplay();
    } else {
      game.signal(one.signal);
    }
    const std::optional<int> status = game.end();
    ASSERT_TRUE(status) << home.read("errors");
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << *status << ": " << home.read("errors");
    EXPECT_TRUE(exists(home.path() / "brackmoor" / "window"));
  }
}

// Under nohup a hang-up is to leave it running.
TEST(EndedGame, KeepsOnAfterAHangUpThatItWasStartedToIgnore) {
  const ScratchFolder home;
  RunningGame game(home.path(), [] { std::signal(SIGHUP, SIG_IGN); });
  ASSERT_TRUE(game.hasStarted());
  ASSERT_TRUE(game.waitForAWindow()) << home.read("errors");
  game.signal(SIGHUP);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(isAlive(game.process()));
  EXPECT_TRUE(game.window());
  game.signal(SIGTERM);
  const std::optional<int> status = game.end();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

// Too little memory to start, or to go on: std::bad_alloc reaches the top.
TEST(EndedGame, WithoutEnoughMemoryItSaysSoAndEndsAsOnAFault) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer reserves more address space than the limit leaves";
#endif
  const ScratchFolder home;
  RunningGame game(home.path(), [] {
    constexpr rlim_t kMemory = 100'000'000;
    const rlimit limit{kMemory, kMemory};
    setrlimit(RLIMIT_AS, &limit);
  });
  ASSERT_TRUE(game.hasStarted());
  ASSERT_TRUE(game.waitForAWindow()) << home.read("errors");
  ASSERT_TRUE(waitFor([&] { return home.read("errors").find("memory") != std::string::npos; }))
      << home.read("errors");
  // The game's window is gone by then, and the message window shown in its place.
  ASSERT_TRUE(game.waitForAWindow());
  game.close(*game.window());
  const std::optional<int> status = game.end();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
  EXPECT_THAT(home.read("errors"),
              testing::HasSubstr("Brackmoor: There is not enough memory for the game to go on."));
}

}  // namespace
}  // namespace desktop
