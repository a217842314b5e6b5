/*
 * Passes changes from written_ through flushed_ to persist(), while reads see values_ at once.
 */
#include "engine/store.h"

namespace engine {

int Store::readInt(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? 0 : entry->second;
}

void Store::writeInt(std::string_view key, int value) {
  const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
  // A new key is recorded even when its value is 0.
  if (!isNew && entry->second == value) return;
  entry->second = value;
  written_[entry->first] = value;
}

void Store::flush() {
  for (const auto& [key, value] : written_) flushed_[key] = value;
  written_.clear();
}

void Store::commit() {
  // On failure the changes stay, and later flushes merge into them.
  if (!flushed_.empty() && persist(flushed_)) flushed_.clear();
}

}  // namespace engine
