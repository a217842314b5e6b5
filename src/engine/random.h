// A seeded source of random numbers, so that any run can be replayed.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed) : generator_(seed) {}

  // Both ends included.
  int between(int least, int most);
  float uniform(float least, float most);
  // The numbers 1 to count in random order.
  std::vector<int> permutation(int count);

 private:
  std::mt19937 generator_;
};

}  // namespace engine
