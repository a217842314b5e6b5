// The message window: SDL's message box, shown from a process group of its own that ends with the
// game, so that no window of it outlives the game.
#include "desktop/program/message_window.h"

#include <langinfo.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <ranges>
#include <string_view>
#include <vector>

#include "desktop/paint/sdl.h"
#include "desktop/x11/message_colours.h"
#include "engine/text.h"

namespace desktop {
namespace {

constexpr std::size_t kLongestLine = 72;  // In characters.
constexpr std::size_t kMostLines = 12;
constexpr std::size_t kLastLinesKept = 6;  // They name the file and the reason.

// In UTF-8 a byte that continues a character begins none.
bool beginsACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

std::size_t charactersIn(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, beginsACharacter));
}

// The bytes of the text's first characters.
std::size_t bytesOf(std::string_view text, std::size_t characters) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at) {
    if (beginsACharacter(text[at]) && seen++ == characters) break;
  }
  return at;
}

bool takesUtf8() {
  return std::setlocale(LC_CTYPE, "") && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

// SDL draws the text in the character set of the locale, and under one of ASCII alone, as LANG=C
// sets, a line ended at its first character beyond ASCII. So the window takes UTF-8 for its
// characters, whatever the player's locale; where the system has no locale of UTF-8, each
// character beyond ASCII shows as a question mark.
std::string inCharactersThatShow(std::string text) {
  if (takesUtf8()) return text;
  unsetenv("LC_ALL");
  setenv("LC_CTYPE", "C.UTF-8", true);
  if (takesUtf8()) return text;
  std::erase_if(text, [](char byte) { return !beginsACharacter(byte); });
  std::ranges::replace_if(
      text, [](char byte) { return byte & 0x80; }, '?');
  return text;
}

void show(const std::string& title, const std::string& text) {
  const std::string shown = inCharactersThatShow(laidOutForWindow(text));
  const MessageColours colours;
  const SDL_MessageBoxButtonData ok{
      SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
  const SDL_MessageBoxData message{
      SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), shown.c_str(), 1, &ok, colours.scheme()};
  int pressed = 0;
  SDL_ShowMessageBox(&message, &pressed);
}

// Every process of the group, this one last.
void endTheGroup(int) { kill(0, SIGKILL); }

}  // namespace

// SDL breaks a message's lines only where it holds a line break, and a long path would otherwise
// stretch the window past the screen, or past what the X server takes at all.
std::string laidOutForWindow(const std::string& given) {
  // SDL drops what is not UTF-8, which leaves a path that cannot be known.
  const std::string text = engine::withBrokenUtf8Marked(given);
  std::vector<std::string> lines(1);
  std::size_t length = 0;  // Of the last line.
  for (std::size_t word = 0; word < text.size();) {
    const std::size_t end = std::min(text.find(' ', word), text.size());
    std::string_view rest = std::string_view(text).substr(word, end - word);
    const std::size_t size = charactersIn(rest);
    if (length > 0 && (length + 1 >= kLongestLine ||
                       (size <= kLongestLine && length + 1 + size > kLongestLine))) {
      lines.emplace_back();
      length = 0;
    } else if (length > 0) {
      lines.back() += ' ';
      ++length;
    }
    // A word longer than a line is broken where it stands.
    for (std::size_t left = size; left > kLongestLine - length; length = 0) {
      const std::size_t bytes = bytesOf(rest, kLongestLine - length);
      lines.back().append(rest.substr(0, bytes));
      lines.emplace_back();
      rest.remove_prefix(bytes);
      left -= kLongestLine - length;
    }
    lines.back().append(rest);
    length += charactersIn(rest);
    word = end + 1;
  }
  if (lines.size() > kMostLines) {
    lines.erase(lines.begin() + (kMostLines - kLastLinesKept - 1), lines.end() - kLastLinesKept);
    lines.insert(lines.end() - kLastLinesKept, "...");
  }
  std::string laidOut = lines.front();
  for (const std::string& line : lines | std::views::drop(1)) laidOut += '\n' + line;
  return laidOut;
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
