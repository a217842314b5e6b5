// The program that players start, run as a process of its own on an X server of its own, and the
// windows that it shows there.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ended_process.h"
#include "scratch_folder.h"
#include "virtual_display.h"

// Last, as its macros would break the names of the others.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// The patience is only where a test gives up on a game that has gone wrong: a game on a busy
// machine can take many times as long as on an idle one, and a test that passes waits no longer.
inline bool waitFor(const std::function<bool()>& condition,
                    std::chrono::seconds patience = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// A zombie has ended, though no one has waited for it.
inline bool isAlive(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  if (!std::getline(stat, line) || line.rfind(") ") == std::string::npos) return false;
  const char state = line[line.rfind(") ") + 2];
  return state != 'Z' && state != 'X';
}

inline std::vector<pid_t> descendantsOf(pid_t process) {
  std::vector<pid_t> found;
  std::error_code error;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", error)) {
    std::ifstream children(task.path() / "children");
    for (pid_t child = 0; children >> child;) {
      found.push_back(child);
      std::ranges::copy(descendantsOf(child), std::back_inserter(found));
    }
  }
  return found;
}

// As a window manager asks a window to close.
inline void askToClose(::Display* display, ::Window window) {
  XEvent event{};
  event.xclient = {.type = ClientMessage,
                   .window = window,
                   .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                   .format = 32};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

class RunningGame {
 public:
  // The game keeps its save and its window's place in `home`, and writes its standard error to
  // `home`/errors. `beforeStart` runs in the new process, as a shell's redirections and limits do.
  // The X server's screen has `depth` bits a pixel, and the server is started with
  // `serverOptions`.
  explicit RunningGame(const std::filesystem::path& home,
                       const std::function<void()>& beforeStart = {}, int depth = 24,
                       const std::vector<std::string>& serverOptions = {})
      : display_(std::in_place, depth, serverOptions) {
    start(home, beforeStart);
  }
  // On an X server that outlives it, as a window manager does, for one start after another.
  RunningGame(const std::filesystem::path& home, const VirtualDisplay&) { start(home, {}); }
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;
  ~RunningGame() {
    for (const pid_t left : descendants_) {
      if (isAlive(left)) ::kill(left, SIGKILL);
    }
    endProcess(program_, SIGKILL);
    if (screen_) XCloseDisplay(screen_);
  }

 private:
  void start(const std::filesystem::path& home, const std::function<void()>& beforeStart) {
    XSetErrorHandler(ignoreError);
    screen_ = XOpenDisplay(nullptr);
    program_ = fork();
    if (program_ == 0) {
      setenv("XDG_DATA_HOME", home.c_str(), true);
      setenv("XDG_CONFIG_HOME", home.c_str(), true);
      setenv("SDL_AUDIODRIVER", "dummy", true);
      // Under the sanitizers, what the desktop's own libraries keep to the end would be taken for
      // the game's leaks and change how it ends. The game's are looked for in the tests' process.
      setenv("ASAN_OPTIONS", "detect_leaks=0", true);
      // On the X server made for it, whatever the tests' own process draws on.
      unsetenv("WAYLAND_DISPLAY");
      unsetenv("SDL_VIDEODRIVER");
      freopen((home / "errors").c_str(), "w", stderr);
      if (beforeStart) beforeStart();
      execl(BRACKMOOR_PROGRAM, BRACKMOOR_PROGRAM, nullptr);
      _exit(EXIT_FAILURE);
    }
  }

 public:
  bool hasStarted() const { return screen_ && program_ > 0; }
  pid_t process() const { return program_; }

  // The game's window, or the message window shown in its place: SDL names each as the game asks.
  std::optional<::Window> window() const { return shown(nullptr); }
  // The message window alone, which SDL marks as a dialog's.
  std::optional<::Window> messageWindow() const { return shown("_NET_WM_WINDOW_TYPE_DIALOG"); }

  // Waits for the message window, which replaces the game's own where it cannot go on: the game's
  // may still show for a moment after it has said why.
  std::optional<::Window> waitForTheMessageWindow() const {
    std::optional<::Window> found;
    waitFor([&] { return (found = messageWindow()).has_value(); });
    return found;
  }

  // Waits for a window, and notes the processes that the game has started by then: the window,
  // or nothing where none came.
  std::optional<::Window> waitForAWindow() {
    std::optional<::Window> found;
    waitFor([&] { return (found = window()).has_value(); });
    descendants_ = descendantsOf(program_);
    return found;
  }

  void close(::Window window) const { askToClose(screen_, window); }

  // As another program may, such as xdotool's windowclose: the window is gone at once, with no
  // asking.
  void destroy(::Window window) const {
    XDestroyWindow(screen_, window);
    XSync(screen_, False);
  }
  void hide(::Window window) const {
    XUnmapWindow(screen_, window);
    XSync(screen_, False);
  }

  void signal(int signal) const { ::kill(program_, signal); }

  // The X server goes away, as at the end of a session; this process lets go of it first.
  void loseTheDisplay() {
    if (screen_) XCloseDisplay(std::exchange(screen_, nullptr));
    if (display_) display_->end();
  }

  // Whether the window shows anything but black, as the game has painted it by now.
  bool isLit(::Window window) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(screen_, window, &attributes)) return false;
    XImage* image =
        XGetImage(screen_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    bool isLit = false;
    for (int y = 0; y < image->height && !isLit; y += 7) {
      for (int x = 0; x < image->width && !isLit; x += 7) isLit = XGetPixel(image, x, y) != 0;
    }
    XDestroyImage(image);
    return isLit;
  }
  bool showsAPicture(::Window window) const {
    return waitFor([&] { return isLit(window); });
  }
  // The game's window once it shows a picture, whichever window that is: a game that cannot draw
  // in the first window it opens opens another in its place.
  std::optional<::Window> waitForAPicture() const {
    std::optional<::Window> found;
    waitFor([&] { return (found = window()) && isLit(*found); });
    return found && isLit(*found) ? found : std::nullopt;
  }

  // What waitpid tells of its end, or nothing if it has not ended in ten seconds.
  std::optional<int> end() {
    const std::optional<int> status = endOf(program_);
    if (status) program_ = 0;
    return status;
  }

  bool hasEndedWhole() const { return !window() && std::ranges::none_of(descendants_, isAlive); }
  const std::vector<pid_t>& descendants() const { return descendants_; }

 private:
  // The last of the windows shown that SDL names as the game asks, of that type where one is given:
  // on the screen, or within a window manager's frame.
  std::optional<::Window> shown(const char* type, ::Window under = 0) const {
    if (!screen_) return {};
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* windows = nullptr;
    unsigned count = 0;
    std::optional<::Window> found;
    if (!XQueryTree(screen_, under ? under : DefaultRootWindow(screen_), &root, &parent, &windows,
                    &count)) {
      return found;
    }
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      XTextProperty name{};
      if (!XGetWindowAttributes(screen_, windows[i], &attributes) ||
          attributes.map_state != IsViewable) {
        continue;
      }
      if (XGetWMName(screen_, windows[i], &name) &&
          std::string_view(reinterpret_cast<char*>(name.value), name.nitems) == "Brackmoor" &&
          (!type || isOfType(windows[i], type))) {
        found = windows[i];
      } else {
        if (const std::optional<::Window> framed = shown(type, windows[i])) found = framed;
      }
      if (name.value) XFree(name.value);
    }
    if (windows) XFree(windows);
    return found;
  }

  bool isOfType(::Window window, const char* type) const {
    Atom kind = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(screen_, window, XInternAtom(screen_, "_NET_WM_WINDOW_TYPE", False), 0,
                           1, False, XA_ATOM, &kind, &format, &count, &left, &value) != Success ||
        !value) {
      return false;
    }
    const bool isSo =
        count == 1 && format == 32 &&
        *reinterpret_cast<const unsigned long*>(value) == XInternAtom(screen_, type, False);
    XFree(value);
    return isSo;
  }

  // A window may be gone between being listed and being asked about.
  static int ignoreError(::Display*, XErrorEvent*) { return 0; }

  // Unless it runs on one that outlives it.
  std::optional<VirtualDisplay> display_;
  ::Display* screen_ = nullptr;
  pid_t program_ = 0;
  std::vector<pid_t> descendants_;
};
