/*
 * Gestures go to the director's input and time passes through tick, which a subclass supplies;
 * each gesture or wait ends by settling. What is on screen is read from the director's drawings
 * into a new list of Shown at every call, so a result is a snapshot that later frames do not
 * change.
 */
#include "rig/controls.h"

#include <ranges>
#include <stdexcept>

#include "rig/fakes.h"

namespace rig {
namespace {

using namespace engine;

constexpr int kDragFrames = 18;

// Rounds to whole frames: at 60 a second, 1.1 seconds are 66 frames.
long framesIn(double seconds) { return std::lround(seconds * FrameClock::kFramesASecond); }

// A node goes in before its children, which puts the outermost first. One without a class name is
// left out, but its children are still visited.
void collectLayers(const Node& node, std::vector<std::string>& names) {
  if (!node.className().empty()) names.emplace_back(node.className());
  for (const auto& child : node.children()) collectLayers(*child, names);
}

// The finders search a temporary list, so the pointer into it must be copied before the list is
// gone.
std::optional<Shown> copyOf(const Shown* one) { return one ? std::optional(*one) : std::nullopt; }

}  // namespace

const Shown* frontmost(const std::vector<Shown>& shown, std::string Shown::*field,
                       std::string_view wanted) {
  const auto found = std::ranges::find(shown | std::views::reverse, wanted, field);
  // Points into the caller's list, and is good only as long as that is.
  return found == shown.rend() ? nullptr : &*found;
}

void Controls::wait(double seconds) {
  for (long frames = framesIn(seconds); frames > 0; --frames) tick();
  settle();
}

bool Controls::waitUntil(const std::function<bool()>& isSo, double mostSeconds) {
  // The condition is asked before each wait and once more at the end, so one that already holds
  // costs no time, and one that comes true in the last frame still counts.
  for (long frames = framesIn(mostSeconds); frames > 0 && !isSo(); --frames) wait(Director::kTick);
  return isSo();
}

void Controls::tap(Vec2 point) {
  director().input().touchBegan(point);
  director().input().touchEnded(point);
  settle();
}

void Controls::tap(std::string_view picture) {
  const auto target = find(picture);
  if (!target) throw std::runtime_error("not on screen: " + std::string(picture));
  tap(target->centre());
}

void Controls::drag(Vec2 from, Vec2 to) {
  director().input().touchBegan(from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Counting from 1 makes the last move land exactly on the end point. A drag of 180 units moves
    // 10 a frame, and the cast keeps the fraction from being cut to 0.
    director().input().touchMoved(lerp(from, to, static_cast<float>(frame) / kDragFrames));
    tick();
  }
  director().input().touchEnded(to);
  settle();
}

void Controls::back() {
  director().input().backKeyReleased();
  settle();
}

std::vector<std::string> Controls::layers() const {
  std::vector<std::string> names;
  if (const Node* scene = director().scene()) collectLayers(*scene, names);
  return names;
}

bool Controls::hasLayer(std::string_view name) const {
  return std::ranges::count(layers(), name) > 0;
}

std::vector<Shown> Controls::shown() const {
  std::vector<Shown> result;
  for (const Drawing& drawing : director().drawings()) {
    // Plain fills of colour are left out too, and what remains is either a picture or a text
    // block.
    if (drawing.isParticle || std::holds_alternative<Color>(drawing.content)) continue;
    Shown& one = result.emplace_back(Shown{.box = drawing.box()});
    if (const auto* picture = std::get_if<const Picture*>(&drawing.content)) {
      one.picture = (*picture)->name;
    } else {
      const TextBlock& block = *std::get<const TextBlock*>(drawing.content);
      one.text = block.text;
      // A style size of 20 under a vertical scale of 1.5 is reported as 30.
      one.textSize = block.style.size * drawing.transform.yAxis.length();
    }
    if (drawing.portion) one.percent = drawing.portion->percent;
  }
  return result;
}

std::vector<Shown> Controls::all(std::string_view picture) const {
  std::vector<Shown> result = shown();
  std::erase_if(result, [picture](const Shown& one) { return one.picture != picture; });
  return result;
}

std::optional<Shown> Controls::find(std::string_view picture) const {
  return copyOf(frontmost(shown(), &Shown::picture, picture));
}

std::optional<Shown> Controls::findText(std::string_view text) const {
  return copyOf(frontmost(shown(), &Shown::text, text));
}

}  // namespace rig
