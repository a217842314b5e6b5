/*
 * Writes single values to the store and does the arithmetic on saved counts, which starts from the
 * stored number and not from a copy in memory.
 */
#include "app/saved_game.h"

#include <limits>

namespace game {

void saveInt(std::string_view key, int value) {
  store().writeInt(key, value);
  store().flush();
}

void saveBool(std::string_view key, bool value) {
  store().writeBool(key, value);
  store().flush();
}

int addToSaved(std::string_view key, int amount) {
  const int sum = cappedSum(savedInt(key), amount);
  saveInt(key, sum);
  return sum;
}

int cappedSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  // Added in 64 bits, so nothing overflows before the clamp: 2147483647 + 1 stays 2147483647.
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

std::string completionKey(int level, int subLevel) {
  return format("KD_Level_%d_%d", level, subLevel);
}

bool Mirrored::spend(int amount) {
  if (reload() < amount) return false;
  add(-amount);
  return true;
}

}  // namespace game
