// The program that players start. Its only options tell of it: its usage and its version.

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "desktop/paint/pixel_memory.h"
#include "desktop/program/desktop_game.h"
#include "desktop/program/message_window.h"
#include "desktop/program/window.h"
#include "desktop/save/save_writer.h"
#include "desktop/system/user_folders.h"
#include "engine/fault.h"

namespace {

// A launcher may start the game with standard input, output or error closed. The next file opened
// would then take that number: the log would be written into the X server's connection, which
// breaks it and leaves the game hanging. So each is first opened, on nothing.
void openTheStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) < 0 && errno == EBADF) {
      const int nothing = open("/dev/null", O_RDWR);
      if (nothing >= 0 && nothing != stream) {
        dup2(nothing, stream);
        close(nothing);
      }
    }
  }
}

// The program's own file, as the kernel tells it; or where there is no /proc, as in some
// containers, the path that it was started by, taken from the working folder or found on PATH.
std::filesystem::path programFile(const char* startedBy) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (const fs::path file = fs::canonical("/proc/self/exe", error); !error) return file;
  const std::string name = startedBy ? startedBy : "";
  if (name.find('/') != std::string::npos) return fs::weakly_canonical(fs::absolute(name), error);
  const char* path = std::getenv("PATH");
  for (std::string_view rest = path ? path : ""; !name.empty() && !rest.empty();) {
    const std::string_view folder = rest.substr(0, rest.find(':'));
    rest.remove_prefix(std::min(rest.size(), folder.size() + 1));
    const fs::path file = fs::path(folder.empty() ? "." : folder) / name;
    if (access(file.c_str(), X_OK) == 0) return fs::weakly_canonical(fs::absolute(file), error);
  }
  return {};
}

// Beside the program in the build folder, and under share/ once it is installed; failing those,
// in the install's own data folder.
std::filesystem::path resourceFolder(const char* startedBy) {
  namespace fs = std::filesystem;
  const fs::path home = programFile(startedBy).parent_path();
  std::vector<fs::path> places;
  if (!home.empty()) {
    places = {home / "resources", (home / BRACKMOOR_INSTALLED_RESOURCES).lexically_normal()};
  }
  if (std::ranges::find(places, fs::path(BRACKMOOR_INSTALL_DATA)) == places.end()) {
    places.push_back(BRACKMOOR_INSTALL_DATA);
  }
  std::error_code error;
  for (const fs::path& place : places) {
    if (fs::is_directory(place, error)) return place;
  }
  std::string where;
  for (const fs::path& place : places) where += (where.empty() ? "" : " or ") + place.string();
  // Where the program itself cannot be found, the folders beside it were not looked in.
  const std::string unknown = home.empty() ? ", and where the game itself is cannot be told" : "";
  throw engine::Fault("The game cannot find its files: they are not in " + where + unknown +
                      ". Reinstalling the game puts them back.");
}

constexpr std::string_view kUsage =
    "usage: brackmoor [--version]\n"
    "  --version  prints the version of the game, and starts nothing\n"
    "  --help     prints this, and starts nothing\n";

// What the options ask for, answered with the status to end on; or nothing, where the game is to
// start. A wrong argument is told wherever it stands, before any is answered.
std::optional<int> answerTheOptions(int argc, char** argv) {
  bool isHelpAsked = false;
  bool isVersionAsked = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help") {
      isHelpAsked = true;
    } else if (option == "--version") {
      isVersionAsked = true;
    } else {
      std::cerr << "brackmoor: there is no option " << option << '\n' << kUsage;
      return 2;
    }
  }
  if (isHelpAsked) {
    std::cout << kUsage;
  } else if (isVersionAsked) {
    std::cout << "brackmoor " BRACKMOOR_VERSION "\n";
  } else {
    return std::nullopt;
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}

constexpr const char* kOutOfMemory = "There is not enough memory for the game to go on.";

// Every reason to stop ends up here: a second copy on the same save, a save folder that cannot be
// made, level data that breaks the format, a resource that is missing or damaged, too little
// memory. A game started from a desktop menu has no terminal, so the reason shows in a window as
// well, where there is a display to show it on. The game's window is gone by now.
void tellWhyItStopped(const char* reason) {
  std::fprintf(stderr, "Brackmoor: %s\n", reason);
  try {
    desktop::showMessageWindow("Brackmoor", reason);
  } catch (const std::bad_alloc&) {
    // The reason has been written; the window takes more memory than there is.
  }
}

// Where an exception cannot be caught at the top, as from a destructor on the way there. The save
// is as the last frame left it, whatever the stop breaks off, once its writer has finished.
[[noreturn]] void endOnAnError() {
  std::fputs("Brackmoor: the game has stopped on an error of its own.\n", stderr);
  desktop::finishSaving();
  _exit(EXIT_FAILURE);
}

// A window manager's logout, a terminal that closes, and the signals that a program has no use
// for but to be ended by, end the game as a closed window does, which keeps the window's place.
// SDL does so itself on TERM and INT, unless they were left ignored. A handler cannot safely ask
// SDL to quit, so these are kept from every thread but one that waits for them and asks.
class EndingSignals {
 public:
  // Before any other thread is started, as each takes in what it may be sent from the one that
  // starts it.
  static void start() {
    static const sigset_t signals = ending();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A process that the game starts is sent them as any process is.
    pthread_atfork(nullptr, nullptr, [] { pthread_sigmask(SIG_UNBLOCK, &signals, nullptr); });
    try {
      std::thread([] {
        for (int signal = 0;;) {
          if (sigwait(&signals, &signal) == 0) end(signal);
        }
      }).detach();
    } catch (const std::system_error&) {
      // Where no thread can be had, they end the game as they end any program.
      pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    }
  }

 private:
  static sigset_t ending() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal :
         {SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF}) {
      struct sigaction was {};
      sigaction(signal, nullptr, &was);
      // Under nohup a hang-up is ignored on purpose. The others are of no use ignored.
      if (signal == SIGHUP && was.sa_handler == SIG_IGN) continue;
      std::signal(signal, SIG_DFL);
      sigaddset(&signals, signal);
    }
    return signals;
  }

  static void end(int signal) {
    if (desktop::askToQuit()) return;
    // Before the display is open, or once it is let go, there is nothing to keep: the signal ends
    // the game as it ends any program.
    std::signal(signal, SIG_DFL);
    sigset_t alone;
    sigemptyset(&alone);
    sigaddset(&alone, signal);
    pthread_sigmask(SIG_UNBLOCK, &alone, nullptr);
    raise(signal);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Before anything can throw.
  std::set_terminate(endOnAnError);
  // Before anything opens a file.
  openTheStandardStreams();
  if (const std::optional<int> answered = answerTheOptions(argc, argv)) return *answered;
  desktop::growHeapInHugePages();
  // Past a limit on the size of files, a write fails and the game says so, rather than dying.
  std::signal(SIGXFSZ, SIG_IGN);
  // A log into a pipe that is no longer read is dropped.
  std::signal(SIGPIPE, SIG_IGN);
  EndingSignals::start();
  try {
    desktop::DesktopGame(resourceFolder(argv[0]), desktop::userSaveFolder(),
                         desktop::userConfigFolder())
        .run();
    return 0;
  } catch (const engine::Fault& fault) {
    tellWhyItStopped(fault.what());
  } catch (const std::bad_alloc&) {
    tellWhyItStopped(kOutOfMemory);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Brackmoor: %s\n", error.what());
    tellWhyItStopped("The game has stopped on an error of its own.");
  }
  return 1;
}
