// One thing that an upgrade tab sells. Its level is never stored: it is the rung of its ladder on
// which the saved value stands. The kitchen reads the keys when its next level starts.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kTopUpgradeLevel = 3;

// What a key counts, which picks its icon. Seconds are shown in a row of their own.
enum class Unit { Coins, Stoves, Plates, Seconds };

// The values that a key goes through, from its first-launch default to the best.
struct Ladder {
  Unit unit;
  std::string_view key;
  std::vector<int> values;
};

struct UpgradeLock {
  std::string_view key;
  int level;  // The level in which the kitchen sets the key.
};

struct UpgradeItem {
  std::string_view name;
  std::vector<Ladder> ladders;  // In the order in which a step writes them.
  std::vector<int> prices;      // Coins for each step.
  int rungLadder = 0;           // The ladder whose key tells the rung.
  std::optional<UpgradeLock> lock = std::nullopt;

  // The steps bought so far. A value that is not on the ladder counts as the top.
  int rung() const;
  int stepsLeft() const { return static_cast<int>(prices.size()) - rung(); }
  int level() const { return kTopUpgradeLevel - stepsLeft(); }
  bool isMaxed() const { return stepsLeft() == 0; }
  bool isLocked() const;

  // These two are for an item with a step left.
  int price() const { return prices.at(rung()); }
  void saveNextRung() const;
};

// The gems that make up for what the wallet's coins lack of the price, rounded down.
int gemsForShortfall(int price);

}  // namespace game
