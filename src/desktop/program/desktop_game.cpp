// The game in a window: the desktop's ports plugged into the game, and the loop of frames and
// events.
#include "desktop/program/desktop_game.h"

#include <cerrno>
#include <chrono>
#include <iostream>
#include <ranges>
#include <thread>

#include "desktop/system/system_refusals.h"
#include "desktop/x11/lost_display.h"
#include "engine/message_box.h"

namespace desktop {

using engine::Director;

namespace {

// Why the window's place could not be kept, in words that fit after "cannot be kept: ".
std::string whyUnkept(int error) {
  return error == EISDIR ? "it is a folder" : systemReason(error);
}

}  // namespace

DesktopGame::DesktopGame(const std::filesystem::path& resources,
                         const std::filesystem::path& saveFolder,
                         const std::filesystem::path& configFolder)
    : application_(*brackmoor_start()),
      store_(saveFolder),
      placeFile_(configFolder / "window"),
      window_(application_, resources / "Window_Icon.png",
              readWindowPlace(placeFile_, &isPlaceUnread_).value_or(WindowPlace{})),
      host_(saveFolder),
      screen_(resources, window_.layoutSize(), host_),
      painter_(screen_.painterFor(window_.canvas())),
      sound_(resources, host_),
      files_(resources),
      random_(std::random_device()()),
      director_({screen_, sound_, files_, store_, clock_, random_, ads_, push_, host_}) {
  openedIn_ = window_.place();
  // Ended with the session or with its window, the game keeps the window's place as on a closed
  // window, from before it first keeps it, and ends once the save's writer has finished.
  whenTheDisplayIsLost([this] {
    keepPlace();
    store_.finish();
  });
  // Kept at once, so that a place that cannot be kept is told while the game runs.
  if (const int error = isPlaceUnread_ ? 0 : keepPlace()) {
    unkeptPlace_ = "The window's size cannot be kept for the next start in " + placeFile_.string() +
                   ": " + whyUnkept(error) + ". The game goes on.";
    std::clog << unkeptPlace_ << '\n';
  }
  // The game is laid out once, for the frame it starts in; later frames show it as it is.
  const engine::Size frame = screen_.frameSize();
  window_.keepRatio(frame.width / frame.height);
  painter_.keepRatio(frame.width / frame.height);
  application_.launch();
}

DesktopGame::~DesktopGame() {
  whenTheDisplayIsLost({});
  // Too late to be told on screen; where it was told at the start, it is not told again.
  if (const int error = keepPlace(); error && unkeptPlace_.empty()) {
    std::clog << placeFile_.string() << ": the window's size cannot be kept: " << whyUnkept(error)
              << '\n';
  }
}

// A place that could not be read is written over only by one that the player has given the window
// since.
int DesktopGame::keepPlace() const {
  if (isPlaceUnread_ && window_.place() == openedIn_) return 0;
  return writeWindowPlace(placeFile_, window_.place());
}

void DesktopGame::run() {
  using Time = std::chrono::steady_clock;
  constexpr auto kFrame =
      std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(Director::kTick));
  auto last = Time::now();
  isOpen_ = true;
  while (isOpen_) {
    if (!director_.isRunning()) {
      if (SDL_Event event; SDL_WaitEvent(&event)) handle(event);
      last = Time::now();
      continue;
    }
    // Frames begin on a fixed grid, so that each has exactly one tick unless the machine lags.
    const auto due = std::max<Time::rep>(1, (Time::now() - last) / kFrame);
    last += due * kFrame;
    std::this_thread::sleep_until(last);
    runFrame(static_cast<double>(due) * Director::kTick);
  }
  director_.settle();
}

void DesktopGame::runFrame(double seconds) {
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  window_.fitWithItsFrame();
  if (!director_.isRunning()) return;
  director_.advance(seconds);
  store_.tellPlayer();
  host_.tellPlayer();
  if (!unkeptPlace_.empty() && !std::exchange(isUnkeptPlaceShown_, true)) {
    engine::showNotice(unkeptPlace_, "Window size");
  }
  painter_.paint(director_.drawings());
}

// Once a run is enough: the game goes on, and what mends one file mends them all.
void DesktopGame::TellingHost::reportResource(std::string_view file, std::string_view problem) {
  LoggingHost::reportResource(file, problem);
  if (std::exchange(hasToldOfDamage_, true)) return;
  untold_.push_back("A file of the game, " + std::string(file) +
                    ", is missing or damaged. The game goes on without it; reinstalling the game "
                    "mends it.");
}

// Nothing is wrong with the file, so reinstalling would not help. Once a run is enough here too,
// as what runs short falls on one file after another.
void DesktopGame::TellingHost::reportShortage(std::string_view file, std::string_view reason) {
  LoggingHost::reportShortage(file, reason);
  if (std::exchange(hasToldOfShortage_, true)) return;
  untold_.push_back("A file of the game, " + std::string(file) +
                    ", cannot be read: " + std::string(reason) +
                    ". The game goes on without it, and tries again when it next needs it.");
}

// Each box opens over the last, so they are opened last first, to be read in the order found.
void DesktopGame::TellingHost::tellPlayer() {
  const std::vector<std::string> notices = std::exchange(untold_, {});
  for (const std::string& notice : notices | std::views::reverse) {
    engine::showNotice(notice, "Game files");
  }
}

// SDL reports the first finger on a touch screen as the mouse too.
void DesktopGame::handle(const SDL_Event& event) {
  engine::InputDispatcher& input = director_.input();
  switch (event.type) {
    case SDL_QUIT: isOpen_ = false; break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_SYSWMEVENT: endIfTheWindowIsGone(*event.syswm.msg); break;
    // What the renderer showed is gone.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: painter_.repaintWhole(); break;
    case SDL_MOUSEMOTION:
      if (isTouching_)
        input.touchMoved(window_.toNearestInDesignSpace(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A touch begins only on the picture. Once begun, it may stray into the bands.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      if (const auto point = window_.toDesignSpace(event.button.x, event.button.y)) {
        isTouching_ = true;
        input.touchBegan(*point);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !isTouching_) break;
      isTouching_ = false;
      input.touchEnded(window_.toNearestInDesignSpace(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      if (const auto point = window_.toDesignSpace(event.wheel.mouseX, event.wheel.mouseY)) {
        input.wheelTurned(*point, event.wheel.preciseY - event.wheel.preciseX);
      }
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE) input.backKeyReleased();
      break;
  }
}

void DesktopGame::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: window_.noteMinimised(); [[fallthrough]];
    case SDL_WINDOWEVENT_HIDDEN:
      isTouching_ = false;
      director_.input().touchCancelled();
      application_.enterBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      window_.noteResized();
      painter_.repaintWhole();
      application_.enterForeground();
      break;
    // What the window showed may be gone.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_.noteResized();
      painter_.repaintWhole();
      break;
  }
}

}  // namespace desktop
