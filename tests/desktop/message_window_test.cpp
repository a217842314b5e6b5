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

std::size_t charactersIn(const std::string& line) {
  return static_cast<std::size_t>(
      std::ranges::count_if(line, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

// A path longer than a line once made the window wider than the screen, one of many words or
// of over 4,096 characters higher than the screen or no window at all, and one of letters beyond
// ASCII was broken within them.
TEST(MessageWindow, LaysATextOutInLinesThatFitAndLeavesOutTheMiddleOfAVeryLongOne) {
  const std::string folder = "/home/player/" + std::string(200, 'a') + "/brackmoor";
  const std::string deep = "/home/player/" + std::string(5000, 'b') + "/brackmoor/save.sqlite";
  std::string spaced = "/tmp";
  while (spaced.size() < 4300) spaced += "/my saved games";
  std::string cyrillic = "/home/";
  while (cyrillic.size() < 600) cyrillic += "\u0438\u0433\u0440\u0430/";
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
      {"The folder for the saved game, " + spaced + ", cannot be made: file name too long.", {}},
      {"Your saved game, " + cyrillic + "save.sqlite, cannot be read: it is not a file.", {}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.text.substr(0, 40));
    const std::vector<std::string> lines = linesOf(laidOutForWindow(one.text));
    EXPECT_LE(lines.size(), 12U);
    for (const std::string& line : lines) {
      EXPECT_LE(charactersIn(line), 72U) << line;
      EXPECT_TRUE(line.empty() || (line.front() & 0xc0) != 0x80) << line;
    }
    if (!one.lines.empty()) {
      EXPECT_EQ(lines, one.lines);
    }
  }
  // Broken, a long word is all there.
  EXPECT_THAT(joined(linesOf(laidOutForWindow(cases[2].text))), testing::HasSubstr(folder));
  // What is left out lies in the middle: the start, the file and the reason are told.
  for (const Case& cut : {cases[3], cases[4]}) {
    const std::vector<std::string> lines = linesOf(laidOutForWindow(cut.text));
    ASSERT_EQ(lines.size(), 12U);
    EXPECT_THAT(cut.text, testing::StartsWith(lines[0]));
    EXPECT_EQ(lines[5], "...");
    EXPECT_THAT(cut.text, testing::EndsWith(lines[11]));
  }
  EXPECT_THAT(joined(linesOf(laidOutForWindow(cases[3].text))),
              testing::HasSubstr(deep.substr(deep.size() - 190)));
}

// A path of bytes that are not UTF-8 lost them in the window, and could not be known there.
TEST(MessageWindow, ShowsAMarkForEachPieceOfAPathThatIsNotUtf8) {
  const std::string mark = "\ufffd";
  const std::pair<std::string, std::string> cases[] = {
      {"Your saved game, /home/\xff\xfeplayer/save.sqlite, cannot be read.",
       "/home/" + mark + mark + "player/save.sqlite,"},
      {"The folder /tmp/caf\xe9/brackmoor cannot be made.", "/tmp/caf" + mark + "/brackmoor"},
      {"The folder /tmp/\xe2\x82/brackmoor cannot be made.", "/tmp/" + mark + "/brackmoor"},
  };
  for (const auto& [text, shown] : cases) {
    SCOPED_TRACE(shown);
    EXPECT_THAT(laidOutForWindow(text), testing::HasSubstr(shown));
  }
}

}  // namespace
}  // namespace desktop
