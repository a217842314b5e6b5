// A message in a window of its own, for when the game has no window to show it in.
#pragma once

#include <string>

namespace desktop {

// Returns once the player has closed the window, or at once where there is no display. Were the
// game killed meanwhile, the window goes with it.
void showMessageWindow(const std::string& title, const std::string& text);

// The text as the window shows it: in lines of at most 72 characters, a word longer than that
// broken, and at most twelve lines, the middle of a longer text, such as a deep path, left out.
// Each piece that is not UTF-8 shows as U+FFFD. Standard error has it whole, byte for byte.
std::string laidOutForWindow(const std::string& text);

}  // namespace desktop
