#include "desktop/message_window.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "desktop/sdl.h"

namespace desktop {
namespace {

constexpr std::size_t kLongestLine = 72;
constexpr std::size_t kLongestWord = 300;
constexpr std::size_t kKeptAtTheEnd = 200;  // Of a path, the end names the file.
constexpr std::string_view kCut = "...";

std::string_view shortened(std::string_view word, std::string& cut) {
  if (word.size() <= kLongestWord) return word;
  const std::size_t start = kLongestWord - kKeptAtTheEnd - kCut.size();
  cut = std::string(word.substr(0, start)) + std::string(kCut) +
        std::string(word.substr(word.size() - kKeptAtTheEnd));
  return cut;
}

void show(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), laidOutForWindow(text).c_str(),
                           nullptr);
}

// Every process of the group, this one last.
void endTheGroup(int) { kill(0, SIGKILL); }

}  // namespace

// SDL breaks a message's lines only where it holds a line break, and a long path would otherwise
// stretch the window past the screen, or past what the X server takes at all.
std::string laidOutForWindow(const std::string& text) {
  std::string lines;
  std::size_t lineLength = 0;
  for (std::size_t word = 0; word < text.size();) {
    const std::size_t end = std::min(text.find(' ', word), text.size());
    std::string cut;
    std::string_view rest = shortened(std::string_view(text).substr(word, end - word), cut);
    // A word longer than a line is broken where it stands.
    const bool fitsALine = rest.size() <= kLongestLine;
    if (lineLength > 0 && (lineLength + 1 >= kLongestLine ||
                           (fitsALine && lineLength + 1 + rest.size() > kLongestLine))) {
      lines += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      lines += ' ';
      ++lineLength;
    }
    while (rest.size() > kLongestLine - lineLength) {
      lines.append(rest.substr(0, kLongestLine - lineLength)) += '\n';
      rest.remove_prefix(kLongestLine - lineLength);
      lineLength = 0;
    }
    lines.append(rest);
    lineLength += rest.size();
    word = end + 1;
  }
  return lines;
}

// SDL shows the window from a process that it starts, and waits for it. Were the game killed, that
// process would live on, and its window with it. So the window is shown from a process of ours that
// leads a group of its own, which the end of the game ends whole: SDL's process is of that group.
void showMessageWindow(const std::string& title, const std::string& text) {
  const pid_t game = getpid();
  const pid_t shower = fork();
  if (shower < 0) return show(title, text);
  if (shower == 0) {
    setpgid(0, 0);
    std::signal(SIGTERM, endTheGroup);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Unless the game has died before the signal was asked for.
    if (getppid() == game) show(title, text);
    _exit(EXIT_SUCCESS);
  }
  while (waitpid(shower, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace desktop
