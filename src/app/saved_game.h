// The game's way to the store: every write is flushed at once. Also the keys that several rooms
// use.
#pragma once

#include <string>
#include <string_view>

#include "app/prelude.h"

namespace game {

inline constexpr int kSubLevels = 3;

inline int savedInt(std::string_view key) { return store().readInt(key); }
inline bool savedBool(std::string_view key) { return store().readBool(key); }
void saveInt(std::string_view key, int value);
void saveBool(std::string_view key, bool value);
// Returns the new value.
int addToSaved(std::string_view key, int amount);
// A sum that stops at the ends of the range, as a save may hold any number.
int cappedSum(int a, int b);

std::string completionKey(int level, int subLevel);
inline bool isCompleted(int level, int subLevel) {
  return savedInt(completionKey(level, subLevel)) != 0;
}
// The highest level that the player may choose.
inline int openedLevel() { return savedInt("KD_Level_Open"); }

// A number of the shared state that is a copy of one key. Changing it saves it.
class Mirrored {
 public:
  explicit Mirrored(std::string_view key, int initial = 0) : key_(key), value_(initial) {}
  Mirrored(const Mirrored&) = delete;
  Mirrored& operator=(const Mirrored&) = delete;

  std::string_view key() const { return key_; }
  int value() const { return value_; }
  int reload() { return value_ = savedInt(key_); }
  void set(int value) { saveInt(key_, value_ = value); }
  void add(int amount) { value_ = addToSaved(key_, amount); }
  void raiseTo(int least) { set(std::max(reload(), least)); }
  // Takes the amount if it is there; otherwise changes nothing.
  bool spend(int amount);

 private:
  std::string_view key_;
  int value_;
};

}  // namespace game
