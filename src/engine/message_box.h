// A message over everything else in the window. It takes every touch, the wheel and the back key
// until a tap on it or the back key has closed it.
#pragma once

#include <string_view>

namespace engine {

// What every message is drawn with. The host keeps these pictures' files at hand from its start,
// so that a notice of open files running short still shows its box, and hides what lies under it.
inline constexpr std::string_view kMessageBoxPicture = "Message_Box.png";
inline constexpr std::string_view kMessageOkPicture = "Message_OK.png";
inline constexpr std::string_view kMessagePictures[] = {kMessageBoxPicture, kMessageOkPicture};

// The game runs on below it.
void showMessageBox(std::string_view text, std::string_view title);

// The game's own word to the player, such as that a save has failed. What stands still under
// notices does so from its opening until a moment after its close. A press begun before it opened
// is cancelled; a tap in its first second does nothing, as in a popup that opens; and in that
// moment after the close a tap still reaches nothing, for it is the second click of the double
// click that closed it.
// What it returns names it to `withdrawNotice`.
int showNotice(std::string_view text, std::string_view title);
// Takes away at once a notice that is no longer true, where it is still open; false where the
// player has closed it.
bool withdrawNotice(int notice);

}  // namespace engine
