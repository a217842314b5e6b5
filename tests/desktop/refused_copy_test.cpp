// A second copy of the game on the same save is refused, and tells why in a message window. Here
// the program itself runs on an X server of its own, while the test holds the save.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "desktop/saved_store.h"
#include "scratch_folder.h"
#include "virtual_display.h"

// Last, as its macros would break the names of the others.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace desktop {
namespace {

namespace fs = std::filesystem;

bool waitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// A zombie has ended, though no one has waited for it.
bool isAlive(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  if (!std::getline(stat, line) || line.rfind(") ") == std::string::npos) return false;
  const char state = line[line.rfind(") ") + 2];
  return state != 'Z' && state != 'X';
}

std::vector<pid_t> descendantsOf(pid_t process) {
  std::vector<pid_t> found;
  std::error_code error;
  for (const auto& task :
       fs::directory_iterator("/proc/" + std::to_string(process) + "/task", error)) {
    std::ifstream children(task.path() / "children");
    for (pid_t child = 0; children >> child;) {
      found.push_back(child);
      std::ranges::copy(descendantsOf(child), std::back_inserter(found));
    }
  }
  return found;
}

// A window may be gone between being listed and being asked about.
int ignoreError(::Display*, XErrorEvent*) { return 0; }

class RefusedCopy : public testing::Test {
 protected:
  RefusedCopy() {
    XSetErrorHandler(ignoreError);
    screen_ = XOpenDisplay(nullptr);
    program_ = fork();
    if (program_ == 0) {
      setenv("XDG_DATA_HOME", data_.path().c_str(), true);
      setenv("XDG_CONFIG_HOME", data_.path().c_str(), true);
      unsetenv("WAYLAND_DISPLAY");
      freopen((data_.path() / "errors").c_str(), "w", stderr);
      execl(BRACKMOOR_PROGRAM, BRACKMOOR_PROGRAM, nullptr);
      _exit(EXIT_FAILURE);
    }
  }

  ~RefusedCopy() override {
    for (const pid_t left : descendants_) {
      if (isAlive(left)) kill(left, SIGKILL);
    }
    if (program_ > 0 && kill(program_, SIGKILL) == 0) waitpid(program_, nullptr, 0);
    if (screen_) XCloseDisplay(screen_);
  }

  void SetUp() override {
    ASSERT_TRUE(screen_);
    ASSERT_GT(program_, 0);
    ASSERT_TRUE(waitFor([&] { return messageWindow().has_value(); })) << data_.read("errors");
    descendants_ = descendantsOf(program_);
  }

  // SDL names the window as the game asks.
  std::optional<::Window> messageWindow() const {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* windows = nullptr;
    unsigned count = 0;
    std::optional<::Window> found;
    if (!XQueryTree(screen_, DefaultRootWindow(screen_), &root, &parent, &windows, &count)) {
      return found;
    }
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      XTextProperty name{};
      if (XGetWindowAttributes(screen_, windows[i], &attributes) &&
          attributes.map_state == IsViewable && XGetWMName(screen_, windows[i], &name) &&
          std::string_view(reinterpret_cast<char*>(name.value), name.nitems) == "Brackmoor") {
        found = windows[i];
      }
      if (name.value) XFree(name.value);
    }
    if (windows) XFree(windows);
    return found;
  }

  bool hasEndedWhole() const {
    return !messageWindow() && std::ranges::none_of(descendants_, isAlive);
  }

  // As a window manager asks a window to close.
  void close(::Window window) const {
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = window,
                     .message_type = XInternAtom(screen_, "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(screen_, "WM_DELETE_WINDOW", False));
    XSendEvent(screen_, window, False, NoEventMask, &event);
    XFlush(screen_);
  }

  const VirtualDisplay display_;
  const ScratchFolder data_;
  // The copy that runs.
  const SavedStore running_{data_.path() / "brackmoor"};
  ::Display* screen_ = nullptr;
  pid_t program_ = 0;
  std::vector<pid_t> descendants_;
};

TEST_F(RefusedCopy, KilledTakesItsMessageWindowAlong) {
  ASSERT_FALSE(descendants_.empty());
  kill(program_, SIGKILL);
  waitpid(program_, nullptr, 0);
  program_ = 0;
  EXPECT_TRUE(waitFor([&] { return hasEndedWhole(); }))
      << (messageWindow() ? "the message window is still shown" : "a process lives on");
}

TEST_F(RefusedCopy, EndsWithTheReasonOnceItsMessageWindowIsClosed) {
  close(*messageWindow());
  int status = 0;
  ASSERT_TRUE(waitFor([&] { return waitpid(program_, &status, WNOHANG) == program_; }));
  program_ = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_THAT(data_.read("errors"), testing::ContainsRegex("\nBrackmoor: [A-Z]"));
  EXPECT_TRUE(waitFor([&] { return hasEndedWhole(); }));
}

}  // namespace
}  // namespace desktop
