// The program that players start. It takes no options.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <new>

#include "desktop/desktop_game.h"
#include "desktop/message_window.h"
#include "desktop/user_folders.h"
#include "engine/fault.h"

namespace {

// Beside the program in the build folder, and under share/ once it is installed.
std::filesystem::path resourceFolder() {
  const auto home = std::filesystem::canonical("/proc/self/exe").parent_path();
  return std::filesystem::exists(home / "resources") ? home / "resources"
                                                     : home / BRACKMOOR_INSTALLED_RESOURCES;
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
// is as the last frame left it, whatever the stop breaks off.
[[noreturn]] void endOnAnError() {
  std::fputs("Brackmoor: the game has stopped on an error of its own.\n", stderr);
  _exit(EXIT_FAILURE);
}

// A window manager's logout and a terminal that closes end the game as SDL ends it on SIGTERM,
// which keeps the window's place.
void endAsOnTerm(int) { kill(getpid(), SIGTERM); }

}  // namespace

int main() {
  // Past a limit on the size of files, a write fails and the game says so, rather than dying.
  std::signal(SIGXFSZ, SIG_IGN);
  // A log into a pipe that is no longer read is dropped.
  std::signal(SIGPIPE, SIG_IGN);
  for (const int ending : {SIGHUP, SIGQUIT}) std::signal(ending, endAsOnTerm);
  std::set_terminate(endOnAnError);
  try {
    desktop::DesktopGame(resourceFolder(), desktop::userSaveFolder(), desktop::userConfigFolder())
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
