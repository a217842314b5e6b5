// The game's window under a window manager of the test's own, asked as a player's buttons ask it:
// the state that it is closed in is the state that it opens in at the next start.
#include <gmock/gmock.h>

#include <span>

#include "running_game.h"

// After Xlib, which it builds on.
#include <X11/Xatom.h>

namespace desktop {
namespace {

// A window manager on the tests' X server, while this lives.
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
    const bool isSo = std::ranges::count(states, atom("_NET_WM_STATE_MAXIMIZED_VERT")) +
                          std::ranges::count(states, atom("_NET_WM_STATE_MAXIMIZED_HORZ")) ==
                      2;
    XFree(atoms);
    return isSo;
  }

 private:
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

// A restore from minimised once counted as an un-maximise: the window opened un-maximised at the
// next start, though the window manager had shown it maximised to the end. Un-maximised after the
// restore, it is un-maximised.
TEST(ManagedWindow, MaximisedThenMinimisedAndRestoredItIsKeptMaximised) {
  if (!hasOpenbox()) GTEST_SKIP() << "no window manager to ask (Debian package: openbox)";
  for (const bool isUnmaximisedAfter : {false, true}) {
    SCOPED_TRACE(isUnmaximisedAfter ? "un-maximised after" : "left maximised");
    const ScratchFolder home;
    RunningGame game(home.path());
    ASSERT_TRUE(game.hasStarted());
    ASSERT_TRUE(game.waitForAWindow()) << home.read("errors");
    const ::Window window = *game.window();
    const WindowManager manager;
    const Asking ask(window);
    ASSERT_TRUE(waitFor([&] { return ask.isManaged(); }));
    ask.maximise();
    ASSERT_TRUE(waitFor([&] { return ask.isMaximised(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ask.minimise();
    ASSERT_TRUE(waitFor([&] { return !ask.isShown(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ask.restore();
    ASSERT_TRUE(waitFor([&] { return ask.isShown(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(ask.isMaximised());
    if (isUnmaximisedAfter) {
      ask.maximise(false);
      ASSERT_TRUE(waitFor([&] { return !ask.isMaximised(); }));
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    game.close(window);
    const std::optional<int> status = game.end();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_THAT(home.read("brackmoor/window"),
                testing::StartsWith(std::string("width 1200\nheight 720\nmaximised ") +
                                    (isUnmaximisedAfter ? "0" : "1")));
  }
}

}  // namespace
}  // namespace desktop
