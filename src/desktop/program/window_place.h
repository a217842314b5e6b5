// The window's size and state when the game was last closed, kept in a small file of its own in
// the user's XDG config folder, apart from the saved game. The next start opens the window so.
#pragma once

#include <filesystem>
#include <optional>

namespace desktop {

struct WindowPlace {
  static constexpr int kSmallest = 240;
  static constexpr int kLargest = 16384;

  // In the window's points. The size it has when neither maximised nor full screen, and the size
  // it had last. Full screen, it is still maximised or not, as it is once it leaves full screen.
  int width = 1200;
  int height = 720;
  bool isMaximised = false;
  int lastWidth = 1200;
  int lastHeight = 720;
  bool isFullscreen = false;

  bool operator==(const WindowPlace&) const = default;
};

// Nothing when the file is missing, cannot be read for now or does not read as a place. Where it
// could not be read for want of open files or memory, `isUnread` is set: the file may hold a place
// that is still to be kept.
std::optional<WindowPlace> readWindowPlace(const std::filesystem::path& file,
                                           bool* isUnread = nullptr);
// Where the file is a link, as a set of dotfiles keeps it, the file that it leads to is written.
// The system's error number where it could not be, else 0.
int writeWindowPlace(const std::filesystem::path& file, const WindowPlace& place);

}  // namespace desktop
