// The monkey's own random source, apart from the game's.
#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/random.h"

namespace monkey {

class Chance : public engine::Random {
 public:
  using Random::Random;

  bool oneIn(int times) { return between(1, times) == 1; }
  // The choices must not be empty.
  auto among(const auto& choices) {
    return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
  }
  int among(std::initializer_list<int> choices) { return among<decltype(choices)>(choices); }
};

}  // namespace monkey
