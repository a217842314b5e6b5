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

// SDL breaks a message's lines only where it holds a line break, and a long path would otherwise
// stretch the window past the screen.
std::string wrapped(const std::string& text) {
  std::string lines;
  std::size_t lineStart = 0;
  for (std::size_t word = 0; word < text.size();) {
    const std::size_t end = std::min(text.find(' ', word), text.size());
    if (word > lineStart && end - lineStart > kLongestLine) {
      lines.back() = '\n';
      lineStart = word;
    }
    lines.append(text, word, end - word);
    if (end < text.size()) lines += ' ';
    word = end + 1;
  }
  return lines;
}

void show(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped(text).c_str(), nullptr);
}

// Every process of the group, this one last.
void endTheGroup(int) { kill(0, SIGKILL); }

}  // namespace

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
