#include "desktop/message_window.h"

#include <gmock/gmock.h>

#include <ranges>

namespace desktop {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (const auto line : text | std::views::split('\n'))
    lines.emplace_back(line.begin(), line.end());
  return lines;
}

// The words of a line broken within them, whole again.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line;
  return all;
}

// A path longer than a line once made the window wider than the screen, and one of over 4,096
// characters none at all.
TEST(MessageWindow, LaysATextOutInLinesThatFitAndCutsAVeryLongPathToItsEnds) {
  const std::string folder = "/home/player/" + std::string(200, 'a') + "/brackmoor";
  const std::string deep = "/home/player/" + std::string(5000, 'b') + "/brackmoor/save.sqlite";
  struct Case {
    std::string text;
    std::vector<std::string> lines;  // Where they are to be told exactly.
  };
  const Case cases[] = {
      {"Close it first.", {"Close it first."}},
      {"Another copy of the game is already running on the saved game in /home/player/.local/"
       "share/brackmoor. Close it first.",
       {"Another copy of the game is already running on the saved game in",
        "/home/player/.local/share/brackmoor. Close it first."}},
      {"The folder for the saved game, " + folder + ", cannot be made.", {}},
      {"Your saved game, " + deep + ", cannot be read: it is not a file.", {}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.text.substr(0, 40));
    const std::vector<std::string> lines = linesOf(laidOutForWindow(one.text));
    for (const std::string& line : lines) EXPECT_LE(line.size(), 72U) << line;
    if (!one.lines.empty()) {
      EXPECT_EQ(lines, one.lines);
    }
  }
  // Broken, a long word is all there.
  EXPECT_THAT(joined(linesOf(laidOutForWindow(cases[2].text))), testing::HasSubstr(folder));

  const std::string cut = joined(linesOf(laidOutForWindow(cases[3].text)));
  EXPECT_LT(cut.size(), 400U);
  EXPECT_THAT(cut, testing::StartsWith("Your saved game, /home/player/bbb"));
  EXPECT_THAT(cut, testing::HasSubstr("bbb...bbb"));
  EXPECT_THAT(cut, testing::HasSubstr(deep.substr(deep.size() - 190)));
}

}  // namespace
}  // namespace desktop
