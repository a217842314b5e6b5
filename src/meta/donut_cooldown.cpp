#include "meta/donut_cooldown.h"

#include "app/saved_game.h"

namespace game {
namespace {

constexpr int kCooldownSeconds = 59 * 60;

// Wide, as a save may hold any numbers.
std::int64_t secondOfDay(std::int64_t hour, std::int64_t minute, std::int64_t second) {
  return hour * 3600 + minute * 60 + second;
}

}  // namespace

std::optional<int> CalcDiff() {
  const std::tm now = wallClock().localTime();
  // Before the first claim the saved date is 0, which is no day of any month.
  if (savedInt("AGDate") != now.tm_mday) return std::nullopt;
  const auto elapsed =
      std::abs(secondOfDay(now.tm_hour, now.tm_min, now.tm_sec) -
               secondOfDay(savedInt("AGHours"), savedInt("AGMinutes"), savedInt("AGSeconds")));
  return elapsed < kCooldownSeconds ? std::optional(static_cast<int>(elapsed)) : std::nullopt;
}

void startDonutCooldown() {
  const std::tm now = wallClock().localTime();
  saveInt("AGHours", now.tm_hour);
  saveInt("AGMinutes", now.tm_min);
  saveInt("AGSeconds", now.tm_sec);
  saveInt("AGDate", now.tm_mday);
}

}  // namespace game
