// Hands and eyes on the running game, be it in the rig or in a window. Points are in the screen's
// design space, and only waiting and dragging advance time.
#pragma once

#include <functional>
#include <optional>

#include "engine/director.h"

namespace rig {

using engine::Box;
using engine::Vec2;

// A picture or a label on screen.
struct Shown {
  std::string picture;  // Empty for a label.
  std::string text;
  Box box;
  std::optional<float> percent;
  float textSize = 0;  // A label's font size as drawn, in design units of the screen's height.

  Vec2 centre() const { return box.centre(); }
};

// Of a list from back to front, the last whose picture or text is the wanted one; else null.
const Shown* frontmost(const std::vector<Shown>& shown, std::string Shown::*field,
                       std::string_view wanted);

class Controls {
 public:
  virtual ~Controls() = default;

  void wait(double seconds);
  // False when it is still not so after that long.
  bool waitUntil(const std::function<bool()>& isSo, double mostSeconds);
  virtual void tap(Vec2 point);
  // The middle of the frontmost picture of that name. Throws when there is none.
  void tap(std::string_view picture);
  void drag(Vec2 from, Vec2 to);
  void back();

  // The running screen and every popup and tab in it, outermost first.
  std::vector<std::string> layers() const;
  bool hasLayer(std::string_view name) const;
  bool isInputOn() const { return engine::director().input().isEnabled(); }
  // Back to front, without particles.
  std::vector<Shown> shown() const;
  std::vector<Shown> all(std::string_view picture) const;
  // The frontmost.
  std::optional<Shown> find(std::string_view picture) const;
  std::optional<Shown> findText(std::string_view text) const;
  bool shows(std::string_view picture) const { return find(picture).has_value(); }
  bool showsText(std::string_view text) const { return findText(text).has_value(); }

 protected:
  // Runs one frame.
  virtual void tick() = 0;
  virtual void settle() { engine::director().settle(); }
};

}  // namespace rig
