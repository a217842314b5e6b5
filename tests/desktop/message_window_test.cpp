// The message window: its text laid out in lines that fit, and the window as an X server shows it
// on screens of each depth and under each locale.
#include "desktop/program/message_window.h"

#include <gmock/gmock.h>

#include <array>
#include <future>
#include <map>
#include <ranges>

#include "running_game.h"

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

using Colour = std::array<int, 3>;  // Red, green and blue, of 255 each.

// A message window as the screen shows it: its pixels, row by row, in their colours.
struct ShownWindow {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;

  bool operator==(const ShownWindow&) const = default;
};

void PrintTo(const ShownWindow& window, std::ostream* out) {
  *out << "a window of " << window.width << " x " << window.height;
}

// Shows the text in a message window on an X server of the test's own, of that many bits a
// pixel, in an environment of those further variables; nothing set to null is left unset. Returns
// the window as it shows once drawn, and closes it.
std::optional<ShownWindow> shown(
    const std::string& text, int depth,
    const std::vector<std::pair<const char*, const char*>>& environment = {}) {
  std::optional<VirtualDisplay> screen;
  try {
    screen.emplace(depth);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> before;
  for (const auto& [name, value] : environment) {
    const char* was = std::getenv(name);
    before[name] = was ? std::optional<std::string>(was) : std::nullopt;
    value ? setenv(name, value, true) : unsetenv(name);
  }
  constexpr const char* kTitle = "Message";
  // Before the window's process is forked, which would take in a lock that Xlib holds meanwhile.
  ::Display* const display = XOpenDisplay(nullptr);
  auto closed = std::async(std::launch::async, [&] { showMessageWindow(kTitle, text); });
  std::optional<ShownWindow> seen;
  ::Window window = 0;
  const auto find = [&] {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      XTextProperty name{};
      if (XGetWindowAttributes(display, windows[i], &attributes) &&
          attributes.map_state == IsViewable && XGetWMName(display, windows[i], &name) &&
          std::string_view(reinterpret_cast<char*>(name.value), name.nitems) == kTitle) {
        window = windows[i];
      }
      if (name.value) XFree(name.value);
    }
    if (windows) XFree(windows);
    return window != 0;
  };
  // Drawn once the button shows in a colour of its own.
  const auto capture = [&] {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    std::map<unsigned long, Colour> colours;
    ShownWindow picture{attributes.width, attributes.height, {}};
    for (int y = 0; y < image->height; ++y) {
      for (int x = 0; x < image->width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        if (!colours.contains(pixel)) {
          XColor colour{.pixel = pixel};
          XQueryColor(display, DefaultColormap(display, DefaultScreen(display)), &colour);
          colours[pixel] = {colour.red >> 8, colour.green >> 8, colour.blue >> 8};
        }
        picture.pixels.push_back(colours[pixel]);
      }
    }
    XDestroyImage(image);
    if (colours.size() < 3) return false;
    seen = std::move(picture);
    return true;
  };
  // The picture of a window half drawn may differ from the next: it is drawn once two agree.
  std::optional<ShownWindow> last;
  const auto settled = [&] {
    if (!capture()) return false;
    return std::exchange(last, seen) == seen;
  };
  if (display && waitFor(find)) waitFor(settled);
  if (window) askToClose(display, window);
  EXPECT_EQ(closed.wait_for(std::chrono::seconds(10)), std::future_status::ready)
      << "the window does not close";
  if (display) XCloseDisplay(display);
  for (const auto& [name, value] : before) {
    value ? setenv(name.c_str(), value->c_str(), true) : unsetenv(name.c_str());
  }
  EXPECT_TRUE(seen) << "no message window is seen";
  return seen;
}

// Under a locale of ASCII alone, as LANG=C sets, a line was cut short after its first character
// beyond ASCII: the window shows each text as under a locale of UTF-8.
TEST(MessageWindow, ShowsAPathWholeUnderAnyLocale) {
  const std::string texts[] = {
      "The folder for the saved game, /tmp/caf\u00e9/brackmoor, cannot be made: not a directory.",
      "Your saved game, /home/caf\xe9/save.sqlite, cannot be read.",
  };
  const std::vector<std::pair<const char*, const char*>> locales[] = {
      {{"LC_ALL", nullptr}, {"LC_CTYPE", nullptr}, {"LANG", "C"}},
      {{"LC_ALL", "C"}},
      {{"LC_ALL", nullptr}, {"LC_CTYPE", "POSIX"}, {"LANG", "C.UTF-8"}},
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const std::optional<ShownWindow> utf8 = shown(text, 24, {{"LC_ALL", "C.UTF-8"}});
    ASSERT_TRUE(utf8);
    for (const auto& locale : locales) {
      std::string settings;
      for (const auto& [name, value] : locale) {
        settings += std::string(name) + "=" + (value ? value : "(unset)") + " ";
      }
      SCOPED_TRACE(settings);
      EXPECT_EQ(shown(text, 24, locale), utf8);
    }
  }
}

// SDL gave the X server its colours as pixels, which only a screen of 24 bits takes so: on one of
// 8 bits the button's label was black on black. On each screen, the window's background, its
// button and the button's label show in their own colours.
TEST(MessageWindow, ShowsItsColoursOnAScreenOfAnyDepth) {
  const auto near = [](const Colour& shown, const Colour& meant) {
    return std::ranges::all_of(std::views::iota(0, 3),
                               [&](int i) { return std::abs(shown[i] - meant[i]) <= 8; });
  };
  constexpr Colour kBackground{56, 54, 53};
  constexpr Colour kButton{105, 102, 99};
  constexpr Colour kLabel{209, 207, 205};
  for (const int depth : {8, 16, 24}) {
    SCOPED_TRACE(std::to_string(depth) + " bits a pixel");
    const std::optional<ShownWindow> window = shown("Close it first.", depth);
    if (!window) continue;
    EXPECT_TRUE(near(window->pixels.front(), kBackground));
    // The button is where its colour shows, and its label within it.
    int left = window->width;
    int right = -1;
    int top = window->height;
    int bottom = -1;
    for (int y = 0; y < window->height; ++y) {
      for (int x = 0; x < window->width; ++x) {
        if (!near(window->pixels[y * window->width + x], kButton)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    int label = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x)
        label += near(window->pixels[y * window->width + x], kLabel);
    }
    EXPECT_GT(label, 20) << "the button's label does not show";
  }
}

}  // namespace
}  // namespace desktop
