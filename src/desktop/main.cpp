// The program that players start. It takes no options.

#include <csignal>
#include <iostream>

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

// Every reason to stop ends up here: a second copy on the same save, a save folder that cannot be
// made, level data that breaks the format, a resource that is missing or damaged. A game started
// from a desktop menu has no terminal, so the reason shows in a window as well, where there is a
// display to show it on. The game's window is gone by now.
void tellWhyItStopped(const std::string& reason) {
  std::cerr << "Brackmoor: " << reason << '\n';
  desktop::showMessageWindow("Brackmoor", reason);
}

}  // namespace

int main() {
  // Past a limit on the size of files, a write fails and the game says so, rather than dying.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    desktop::DesktopGame(resourceFolder(), desktop::userSaveFolder(), desktop::userConfigFolder())
        .run();
    return 0;
  } catch (const engine::Fault& fault) {
    tellWhyItStopped(fault.what());
    return 1;
  }
}
