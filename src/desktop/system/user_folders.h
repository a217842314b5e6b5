// Brackmoor's folders among the user's, as the XDG base directories name them.
#pragma once

#include <filesystem>

namespace desktop {

// For the saved game.
std::filesystem::path userSaveFolder();
// For the window's place.
std::filesystem::path userConfigFolder();

}  // namespace desktop
