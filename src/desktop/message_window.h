// A message in a window of its own, for when the game has no window to show it in.
#pragma once

#include <string>

namespace desktop {

// Returns once the player has closed the window, or at once where there is no display. Were the
// game killed meanwhile, the window goes with it.
void showMessageWindow(const std::string& title, const std::string& text);

}  // namespace desktop
