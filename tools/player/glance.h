// One look at the screen: its pictures and labels from back to front, and the layers they are in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rig/controls.h"

namespace player {

using engine::Vec2;
using rig::Shown;

struct Glance {
  std::vector<Shown> shown;
  std::vector<std::string> layers;

  // The frontmost, or null.
  const Shown* picture(std::string_view name) const;
  const Shown* text(std::string_view words) const;
  // The numbers in the frontmost label that reads as a pattern such as "Level %d-%d".
  std::optional<std::pair<int, int>> twoNumbers(const char* pattern) const;

  bool hasLayer(std::string_view name) const;
  std::string frontLayer() const { return layers.empty() ? "an empty scene" : layers.back(); }
};

}  // namespace player
