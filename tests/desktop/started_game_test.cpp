// How the program that players start fares when it is started as desktop launchers, service
// managers and odd machines start programs: short of what a process is most often given.
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include "running_game.h"

namespace desktop {
namespace {

// Where there is no /proc, as in some containers and sandboxes. Only in the process that starts
// the game, which has a mount namespace of its own.
bool hideProc() {
  return unshare(CLONE_NEWNS) == 0 &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("none", "/proc", "tmpfs", 0, nullptr) == 0;
}

// Why the machine cannot hide /proc from a process, or nothing where it can.
std::string whyProcStaysShown() {
  const pid_t child = fork();
  if (child == 0) _exit(hideProc() ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  return "hiding /proc takes a mount namespace of one's own, which needs root";
}

struct Start {
  const char* name;
  // In the new process, before the game: given the home of its save.
  std::function<void(const std::filesystem::path&)> beforeStart;
  int depth = 24;
  // For the X server.
  std::vector<std::string> serverOptions;
  bool hidesProc = false;
  // What it is told where it cannot start. Else it plays.
  std::string refusal;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class StartedGame : public testing::TestWithParam<Start> {};

// The game shows its picture, plays, and keeps its save and its window's place when asked to end.
// Or, where it cannot play, it says why and ends once its message window is closed.
TEST_P(StartedGame, PlaysAndEndsAsAskedOrSaysWhyItCannot) {
  const Start& start = GetParam();
  if (start.hidesProc) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer finds the stack through /proc: without it, the poison "
                    "of a caught exception is left behind and taken for a fault at the next throw";
#endif
    if (const std::string why = whyProcStaysShown(); !why.empty()) GTEST_SKIP() << why;
  }
  const ScratchFolder home;
  std::optional<RunningGame> started;
  try {
    started.emplace(
        home.path(),
        [&] {
          if (start.beforeStart) start.beforeStart(home.path());
          if (start.hidesProc && !hideProc()) _exit(EXIT_FAILURE);
        },
        start.depth, start.serverOptions);
  } catch (const std::runtime_error&) {
    std::string options;
    for (const std::string& option : start.serverOptions) options += ' ' + option;
    GTEST_SKIP() << "Xvfb does not make a screen of " << start.depth << " bits a pixel here"
                 << (options.empty() ? "" : ", started with" + options);
  }
  RunningGame& game = *started;
  ASSERT_TRUE(game.hasStarted());
  ASSERT_TRUE(game.waitForAWindow()) << home.read("errors");
  if (!start.refusal.empty()) {
    const std::optional<::Window> message = game.waitForTheMessageWindow();
    ASSERT_TRUE(message) << home.read("errors");
    EXPECT_THAT(home.read("errors"), testing::HasSubstr(start.refusal));
    game.close(*message);
    const std::optional<int> status = game.end();
    ASSERT_TRUE(status) << "it does not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
    return;
  }
  ASSERT_TRUE(game.waitForAPicture()) << home.read("errors");
  game.signal(SIGTERM);
  const std::optional<int> status = game.end();
  ASSERT_TRUE(status) << "it does not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  // What it told as it played is all written by its end.
  EXPECT_THAT(home.read("errors"), testing::Not(testing::HasSubstr("Brackmoor: ")));
  EXPECT_TRUE(exists(home.path() / "brackmoor" / "window"));
  EXPECT_TRUE(exists(home.path() / "brackmoor" / "save.sqlite"));
}

const auto closing = [](std::initializer_list<int> streams) {
  return [streams = std::vector<int>(streams)](const std::filesystem::path&) {
    for (const int stream : streams) close(stream);
  };
};

// Past what SQLite takes for the name of a save's file where the folder cannot be named short.
const auto deepSave = [](const std::filesystem::path& home) {
  std::string deep = home / "deep";
  while (deep.size() < 600) deep += "/folder-of-folders";
  std::filesystem::create_directories(deep);
  setenv("XDG_DATA_HOME", deep.c_str(), true);
};

INSTANTIATE_TEST_SUITE_P(
    Starts, StartedGame,
    testing::Values(Start{.name = "output and error closed", .beforeStart = closing({1, 2})},
                    Start{.name = "no /proc", .hidesProc = true},
                    Start{.name = "no /proc, and a save too deep to name",
                          .beforeStart = deepSave,
                          .hidesProc = true,
                          .refusal = "has too long a path for the game to save in"},
                    Start{.name = "a screen of 30 bits a pixel", .depth = 30},
                    // The visuals of 32 bits that the compositing extension adds are the only ones
                    // of eight bits a colour on such a screen.
                    Start{.name = "a screen of 30 bits a pixel without a visual of 8 bits a colour",
                          .depth = 30,
                          .serverOptions = {"-extension", "Composite"}},
                    Start{.name = "a screen of 8 bits a pixel, in a colour map",
                          .depth = 8,
                          .refusal = "The display shows colours in a way that the game cannot "
                                     "draw in. Set the display to 24-bit colour"}),
    [](const testing::TestParamInfo<Start>& info) {
      std::string name;
      for (const char c : std::string_view(info.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      }
      return name;
    });

// Left too few files to reach the X server with, it once said that there was no display. No
// message window can be opened either, so standard error alone tells it.
TEST(StartedWithFewFiles, SaysThatTooManyFilesAreOpen) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers open files of their own to look at the process, which four leave "
                  "no room for";
#endif
  const ScratchFolder home;
  RunningGame game(home.path(), [] {
    // As from a shell, which hands on only the standard streams.
    close_range(3, ~0U, 0);
    const rlimit four{4, 4};
    setrlimit(RLIMIT_NOFILE, &four);
  });
  ASSERT_TRUE(game.hasStarted());
  const std::optional<int> status = game.end();
  ASSERT_TRUE(status) << "it does not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
  EXPECT_THAT(home.read("errors"),
              testing::HasSubstr("Brackmoor: The game cannot open a window: too many open files."));
}

// Under a limit on its address space, as `ulimit -v` sets, it once aborted as it grew its heap at
// the start, leaving a core. Wherever it runs short, from its first steps to opening its window and
// loading its screen or going on, it says so and ends as on any other reason to stop, once its
// message window is closed.
TEST(StartedWithLittleAddressSpace, SaysThatThereIsNotEnoughMemory) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer takes more address space than any of these limits";
#endif
  for (const rlim_t kibibytes : {50'000, 60'000, 65'000, 70'000, 80'000, 100'000}) {
    SCOPED_TRACE(testing::Message() << kibibytes << " KiB");
    const ScratchFolder home;
    RunningGame game(home.path(), [kibibytes] {
      const rlimit limit{kibibytes << 10, kibibytes << 10};
      setrlimit(RLIMIT_AS, &limit);
    });
    ASSERT_TRUE(game.hasStarted());
    // Where it cannot open the message window either, it ends by itself.
    ASSERT_TRUE(waitFor([&] { return game.messageWindow() || !isAlive(game.process()); }))
        << home.read("errors");
    if (const std::optional<::Window> message = game.messageWindow()) game.close(*message);
    const std::optional<int> status = game.end();
    ASSERT_TRUE(status) << "it does not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
    // In the words of the reason found, as "cannot read FILE: there is not enough memory".
    EXPECT_THAT(home.read("errors"),
                testing::ContainsRegex("\nBrackmoor: [^\n]*not enough memory"));
  }
}

}  // namespace
}  // namespace desktop
