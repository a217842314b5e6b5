// How the program that players start ends when the world around it fails: a signal from the
// desktop, a log that no one reads, too little memory.
#include <gmock/gmock.h>

#include <cstring>
#include <iostream>

#include "running_game.h"

namespace desktop {
namespace {

// A window manager's logout, a closing terminal, a signal that a program has no use for but to
// be ended by, and the like end it as a closed window does: its place is kept for the next start.
// So do a log into a pipe that no one reads any more, an X server that goes away, and a window that
// another program destroys, which once ended it on Xlib's error with status 1. A launcher that left
// TERM ignored once kept the signals that were passed on as TERM from ending it.
TEST(EndedGame, OnASignalOrWithAClosedLogItKeepsTheWindowsPlace) {
  struct Case {
    std::string name;
    int signal;
    std::function<void()> beforeStart;
    // Else it is sent the signal.
    std::function<void(RunningGame&, ::Window)> end;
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
  const auto loseTheDisplay = [](RunningGame& game, ::Window) { game.loseTheDisplay(); };
  const auto destroy = [](RunningGame& game, ::Window window) { game.destroy(window); };
  // In the background the game asks nothing of its window, and may find it gone only by its end.
  const auto destroyHidden = [](RunningGame& game, ::Window window) {
    game.hide(window);
    game.destroy(window);
  };
  std::vector<Case> cases = {
      {"SIGTERM", SIGTERM, {}},
      {"SIGINT", SIGINT, {}},
      {"the X server gone", 0, {}, loseTheDisplay},
      {"a log into a closed pipe", SIGTERM, closedLog},
      {"the X server gone under a deep-colour frame", 0, {}, loseTheDisplay, true},
      {"the window destroyed", 0, {}, destroy},
      {"the window destroyed under a deep-colour frame", 0, {}, destroy, true},
      {"the window destroyed while hidden", 0, {}, destroyHidden},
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
    // The place is kept once at the start, by when the game is ready for each of these ends, and
    // then only at the end: what stands there after is the end's.
    const std::filesystem::path place = home.path() / "brackmoor" / "window";
    ASSERT_TRUE(waitFor([&] { return exists(place); }));
    std::filesystem::remove(place);
    if (one.end) {
      const std::optional<::Window> window = game.window();
      ASSERT_TRUE(window);
      one.end(game, *window);
    } else {
      game.signal(one.signal);
    }
    const std::optional<int> status = game.end();
    ASSERT_TRUE(status) << home.read("errors");
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << *status << ": " << home.read("errors");
    EXPECT_TRUE(exists(place));
  }
}

// Whether the process ignores the signal, as the system tells it.
bool ignores(pid_t process, int signal) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigIgn:")) {
      return std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1;
    }
  }
  return false;
}

// Under nohup a hang-up is to leave it running.
TEST(EndedGame, KeepsOnAfterAHangUpThatItWasStartedToIgnore) {
  const ScratchFolder home;
  RunningGame game(home.path(), [] { std::signal(SIGHUP, SIG_IGN); });
  ASSERT_TRUE(game.hasStarted());
  ASSERT_TRUE(game.waitForAWindow()) << home.read("errors");
  // By the first keeping of its place the game has taken up the signals that end it. A signal
  // that a process ignores is dropped as it is sent, so what it does not do is known at once.
  ASSERT_TRUE(waitFor([&] { return exists(home.path() / "brackmoor" / "window"); }));
  EXPECT_TRUE(ignores(game.process(), SIGHUP));
  game.signal(SIGHUP);
  EXPECT_TRUE(isAlive(game.process()));
  EXPECT_TRUE(game.window());
  game.signal(SIGTERM);
  const std::optional<int> status = game.end();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

}  // namespace
}  // namespace desktop
