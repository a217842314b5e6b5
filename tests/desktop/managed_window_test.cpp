// The game's window under a window manager of the test's own, asked as a player's buttons ask it:
// the state that it is closed in is the state that it opens in at the next start.
#include <gmock/gmock.h>

#include <span>

#include "running_game.h"

// After Xlib, which it builds on.
#include <X11/Xatom.h>

namespace desktop {
namespace {

// A window manager on the tests' X server, while this lives. A window shown while it is still
// starting may be neither managed nor told that it is shown, so it is waited for.
class WindowManager {
 public:
  WindowManager() {
    manager_ = fork();
    if (manager_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
      execlp("openbox", "openbox", nullptr);
      _exit(EXIT_FAILURE);
    }
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    // Once it has taken on the screen, it says so on the root window; it may still be starting
    // then, and drop what it is asked meanwhile. So a window of the test's own is shown, asked
    // again until the window manager has taken it on.
    const auto holds = [&](::Window window, const char* name) {
      Atom type = 0;
      int format = 0;
      unsigned long count = 0;
      unsigned long left = 0;
      unsigned char* value = nullptr;
      const bool isThere =
          XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4, False,
                             AnyPropertyType, &type, &format, &count, &left, &value) == Success &&
          value && count > 0;
      if (value) XFree(value);
      return isThere;
    };
    if (waitFor([&] { return holds(DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK"); })) {
      const ::Window probe =
          XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
      waitFor([&] {
        if (holds(probe, "WM_STATE")) return true;
        XMapWindow(display, probe);
        XSync(display, False);
        return false;
      });
      XDestroyWindow(display, probe);
      XSync(display, False);
    }
    XCloseDisplay(display);
  }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;
  ~WindowManager() {
    if (manager_ > 0) endProcess(manager_);
  }

 private:
  pid_t manager_ = 0;
};

bool hasOpenbox() { return std::system("command -v openbox >/dev/null 2>&1") == 0; }

// What a window manager and its pagers are asked, as wmctrl and xdotool ask them.
class Asking {
 public:
  explicit Asking(::Window window) : display_(XOpenDisplay(nullptr)), window_(window) {}
  Asking(const Asking&) = delete;
  Asking& operator=(const Asking&) = delete;
  ~Asking() {
    if (display_) XCloseDisplay(display_);
  }

  bool isManaged() const {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, window_, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    return parent != root;
  }
  // Or un-maximise.
  void maximise(bool isSo = true) const {
    send("_NET_WM_STATE", {isSo ? 1 : 0, atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                           atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1});
  }
  void minimise() const {
    XIconifyWindow(display_, window_, DefaultScreen(display_));
    XFlush(display_);
  }
  void restore() const { send("_NET_ACTIVE_WINDOW", {2, CurrentTime}); }
  bool isShown() const {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display_, window_, &attributes) &&
           attributes.map_state == IsViewable;
  }
  bool isMaximised() const {
    return holds("_NET_WM_STATE_MAXIMIZED_VERT") && holds("_NET_WM_STATE_MAXIMIZED_HORZ");
  }
  // Or leave full screen.
  void fullscreen(bool isSo = true) const {
    send("_NET_WM_STATE", {isSo ? 1 : 0, atom("_NET_WM_STATE_FULLSCREEN"), 0, 1});
  }
  bool isFullscreen() const { return holds("_NET_WM_STATE_FULLSCREEN"); }
  // Whether the game has painted its picture across the window at the size that it has now: it
  // keeps its ratio, between bands, and shows no black near the picture's right edge.
  bool isPaintedAcross() const {
    const auto [width, height] = size();
    constexpr float kRatio = 1200.f / 720;
    const float shown = std::min(static_cast<float>(width), static_cast<float>(height) * kRatio);
    const int x = static_cast<int>((static_cast<float>(width) + shown * 0.9f) / 2);
    XImage* image = XGetImage(display_, window_, x, height / 2, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const bool isLit = XGetPixel(image, 0, 0) != 0;
    XDestroyImage(image);
    return isLit;
  }
  // In pixels.
  std::pair<int, int> size() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    return {attributes.width, attributes.height};
  }

 private:
  // Whether the window manager holds the window in that state.
  bool holds(const char* state) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* atoms = nullptr;
    if (XGetWindowProperty(display_, window_, atom("_NET_WM_STATE"), 0, 64, False, XA_ATOM, &type,
                           &format, &count, &left, &atoms) != Success ||
        !atoms) {
      return false;
    }
    const std::span states(reinterpret_cast<const unsigned long*>(atoms), count);
    const bool isSo = std::ranges::count(states, static_cast<unsigned long>(atom(state))) == 1;
    XFree(atoms);
    return isSo;
  }
  long atom(const char* name) const {
    return static_cast<long>(XInternAtom(display_, name, False));
  }
  void send(const char* message, std::initializer_list<long> data) const {
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = window_,
                     .message_type = static_cast<Atom>(atom(message)),
                     .format = 32};
    std::ranges::copy(data, event.xclient.data.l);
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
  }

  ::Display* display_;
  ::Window window_;
};

constexpr std::pair<int, int> kScreen{1920, 1080};
constexpr std::pair<int, int> kUsual{1200, 720};

// What the game has kept of its window once it is closed.
std::string closedAndKept(RunningGame& game, ::Window window, const ScratchFolder& home) {
  game.close(window);
  const std::optional<int> status = game.end();
  EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  return home.read("brackmoor/window");
}

// The start of what is kept of a window of that size when neither maximised nor full screen.
std::string kept(std::pair<int, int> size, bool isMaximised) {
  return "width " + std::to_string(size.first) + "\nheight " + std::to_string(size.second) +
         "\nmaximised " + (isMaximised ? "1" : "0") + "\nlast-width ";
}

// Each step waits for what the window manager has made of it, which it tells the game of before
// anything that comes after; the close comes last of all.

// A restore from minimised once counted as an un-maximise: the window opened un-maximised at the
// next start, though the window manager had shown it maximised to the end. Un-maximised after the
// restore, it is un-maximised. And the game once read the state as SDL held it when it came to each
// event, which had forgotten a maximise by the time it came to it where a minimise came with it.
TEST(ManagedWindow, MaximisedThenMinimisedItIsKeptMaximisedTillItIsUnmaximised) {
  if (!hasOpenbox()) GTEST_SKIP() << "no window manager to ask (Debian package: openbox)";
  const auto maximised = [](const Asking& ask) {
    ask.maximise();
    return waitFor([&] { return ask.isMaximised() && ask.size() != kUsual; });
  };
  const auto minimisedAndRestored = [&](const Asking& ask) {
    if (!maximised(ask)) return false;
    ask.minimise();
    if (!waitFor([&] { return !ask.isShown(); })) return false;
    ask.restore();
    return waitFor([&] { return ask.isShown(); }) && ask.isMaximised();
  };
  const struct {
    const char* name;
    // Each step waited for: false where one is not taken.
    std::function<bool(const Asking&)> steps;
    bool isKeptMaximised;
  } cases[] = {
      {"minimised and restored", minimisedAndRestored, true},
      {"minimised and restored, then un-maximised",
       [&](const Asking& ask) {
         if (!minimisedAndRestored(ask)) return false;
         ask.maximise(false);
         return waitFor([&] { return !ask.isMaximised() && ask.size() == kUsual; });
       },
       false},
      {"maximised and minimised at once",
       [](const Asking& ask) {
         ask.maximise();
         ask.minimise();
         return waitFor([&] { return ask.isMaximised() && !ask.isShown(); });
       },
       true},
  };
  for (const auto& [name, steps, isKeptMaximised] : cases) {
    SCOPED_TRACE(name);
    const ScratchFolder home;
    RunningGame game(home.path());
    ASSERT_TRUE(game.hasStarted());
    const std::optional<::Window> shown = game.waitForAWindow();
    ASSERT_TRUE(shown) << home.read("errors");
    const ::Window window = *shown;
    const WindowManager manager;
    const Asking ask(window);
    ASSERT_TRUE(waitFor([&] { return ask.isManaged(); }));
    ASSERT_TRUE(steps(ask));
    EXPECT_THAT(closedAndKept(game, window, home),
                testing::StartsWith(kept(kUsual, isKeptMaximised)));
  }
}

// Closed full screen, it once opened as a plain window of the screen's size, and the size from
// before was lost. It opens full screen, and leaving full screen gives back the size and the state
// that it had before, maximised or not.
TEST(ManagedWindow, ClosedFullScreenItOpensFullScreenAndLeavesItForTheSizeItHadBefore) {
  if (!hasOpenbox()) GTEST_SKIP() << "no window manager to ask (Debian package: openbox)";
  for (const bool isMaximised : {false, true}) {
    SCOPED_TRACE(isMaximised ? "maximised before" : "of its usual size before");
    const ScratchFolder home;
    const VirtualDisplay display;
    const WindowManager manager;
    {
      RunningGame game(home.path(), display);
      ASSERT_TRUE(game.hasStarted());
      const std::optional<::Window> shown = game.waitForAWindow();
      ASSERT_TRUE(shown) << home.read("errors");
      const ::Window window = *shown;
      const Asking ask(window);
      ASSERT_TRUE(waitFor([&] { return ask.isManaged() && ask.size() == kUsual; }));
      if (isMaximised) {
        ask.maximise();
        // Full screen, the window manager tells it as not maximised: the game is to have seen it
        // maximised first, as a player would.
        ASSERT_TRUE(waitFor(
            [&] { return ask.isMaximised() && ask.size() != kUsual && ask.isPaintedAcross(); }));
      }
      ask.fullscreen();
      ASSERT_TRUE(waitFor([&] { return ask.isFullscreen() && ask.size() == kScreen; }));
      const std::string closed = closedAndKept(game, window, home);
      EXPECT_THAT(closed, testing::StartsWith(kept(kUsual, isMaximised)));
      EXPECT_THAT(closed, testing::EndsWith("\nfullscreen 1\n"));
    }
    RunningGame game(home.path(), display);
    ASSERT_TRUE(game.hasStarted());
    const std::optional<::Window> shown = game.waitForAWindow();
    ASSERT_TRUE(shown) << home.read("errors");
    const ::Window window = *shown;
    const Asking ask(window);
    ASSERT_TRUE(waitFor([&] { return ask.isFullscreen() && ask.size() == kScreen; }))
        << ask.size().first << " x " << ask.size().second;
    ask.fullscreen(false);
    ASSERT_TRUE(waitFor([&] { return !ask.isFullscreen() && ask.size() != kScreen; }));
    EXPECT_EQ(ask.isMaximised(), isMaximised);
    if (!isMaximised) {
      EXPECT_EQ(ask.size(), kUsual);
    }
    const std::string closed = closedAndKept(game, window, home);
    EXPECT_THAT(closed, testing::StartsWith(kept(kUsual, isMaximised)));
    EXPECT_THAT(closed, testing::EndsWith("\nfullscreen 0\n"));
  }
}

}  // namespace
}  // namespace desktop
