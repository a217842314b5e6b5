/*
 * Turns taps, drags and waits into command lines and sends each one through say, which writes it
 * down, sets the alarm and has it carried out. The watchdog is checked after each frame and again
 * after each line sent through run. Views are compared only after a launch or a wait, and one is
 * counted when it was not there the time before.
 */
#include "monkey/hands.h"

#include <unistd.h>

#include <utility>

#include "drive/commands.h"
#include "monkey/sights.h"

namespace monkey {
namespace {

using engine::format;

// Real seconds, after which a command counts as hanging and ends the process.
constexpr unsigned kLongestCommand = 120;

}  // namespace

Hands::Hands(rig::Rig& rig, Diary& diary) : rig_(rig), diary_(diary), watchdog_(rig) {
  rig.afterEachFrame([this] {
    ++frames_;
    watchdog_.check();
  });
}

void Hands::start(const Save& save) {
  say("launch");
  for (const auto& [key, value] : save) {
    // Only what differs from the values after the first launch is sent, which keeps the script
    // short.
    if (rig_.get(key) != value) say(format("set %s %d", key.c_str(), value));
  }
  restart();
}

void Hands::restart() {
  say("launch");
  watchdog_.startOver();
  countNewViews();
}

void Hands::tap(rig::Vec2 point) { run(format("tap %.0f %.0f", point.x, point.y)); }

void Hands::drag(rig::Vec2 from, rig::Vec2 to) {
  run(format("drag %.0f %.0f %.0f %.0f", from.x, from.y, to.x, to.y));
}

void Hands::wait(int frames) {
  run(format("wait %.3f", frames * engine::Director::kTick));
  countNewViews();
}

void Hands::run(const std::string& line) {
  say(line);
  watchdog_.check();
}

void Hands::say(const std::string& line) {
  diary_.command(line);
  // A new alarm replaces the one before, so the time counts for this command alone.
  alarm(kLongestCommand);
  drive::answer(rig_, line);
}

void Hands::countNewViews() {
  const std::vector<std::string> before = std::exchange(views_, viewsOnScreen(rig_));
  for (const std::string& view : views_) {
    if (std::ranges::count(before, view)) continue;
    diary_.count("saw " + view);
    if (view == "LevelComplete_Popup") diary_.count("won in " + views_.front());
    if (view == "LevelFailed_Popup") diary_.count("lost in " + views_.front());
  }
}

}  // namespace monkey
