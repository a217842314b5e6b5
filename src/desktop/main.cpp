// The program that players start. It takes no options.

#include <iostream>

#include "desktop/desktop_game.h"
#include "engine/fault.h"

namespace {

// Beside the program in the build folder, and under share/ once it is installed.
std::filesystem::path resourceFolder() {
  const auto home = std::filesystem::canonical("/proc/self/exe").parent_path();
  return std::filesystem::exists(home / "resources") ? home / "resources"
                                                     : home / BRACKMOOR_INSTALLED_RESOURCES;
}

}  // namespace

int main() {
  try {
    desktop::DesktopGame(resourceFolder(), desktop::userSaveFolder()).run();
    return 0;
  } catch (const engine::Fault& fault) {
    std::cerr << "Brackmoor: " << fault.what() << '\n';
    return 1;
  }
}
