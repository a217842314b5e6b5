/*
 * Answers questions about one captured screen. Things are stored from back to front, so number
 * labels are searched in reverse.
 */
#include "player/glance.h"

#include <algorithm>
#include <cstdio>
#include <ranges>

namespace player {

const Shown* Glance::picture(std::string_view name) const {
  return frontmost(shown, &Shown::picture, name);
}

const Shown* Glance::text(std::string_view words) const {
  return frontmost(shown, &Shown::text, words);
}

std::optional<std::pair<int, int>> Glance::twoNumbers(const char* pattern) const {
  for (const Shown& one : shown | std::views::reverse) {
    std::pair<int, int> numbers;
    // Both numbers must be read: "3/12" fits "%d/%d", but "3/" yields only one and is passed over.
    if (std::sscanf(one.text.c_str(), pattern, &numbers.first, &numbers.second) == 2)
      return numbers;
  }
  return std::nullopt;
}

bool Glance::hasLayer(std::string_view name) const { return std::ranges::count(layers, name) > 0; }

}  // namespace player
