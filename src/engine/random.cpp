#include "engine/random.h"

#include <cmath>
#include <numeric>

namespace engine {

// The standard distributions differ between libraries; these give the same run everywhere.
int Random::between(int least, int most) {
  return least + static_cast<int>(generator_() % static_cast<std::uint32_t>(most - least + 1));
}

float Random::uniform(float least, float most) {
  return std::lerp(least, most, static_cast<float>(generator_()) / 0x1p32f);
}

std::vector<int> Random::permutation(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 1);
  for (int i = count - 1; i > 0; --i) std::swap(numbers[i], numbers[between(0, i)]);
  return numbers;
}

}  // namespace engine
