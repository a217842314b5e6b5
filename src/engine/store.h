// The saved game: integers and booleans under string keys, read from memory. A key never written
// reads as 0 or false. By itself the store keeps nothing beyond the process; a subclass does.
#pragma once

#include <string_view>

#include "engine/text.h"

namespace engine {

class Store {
 public:
  virtual ~Store() = default;

  int readInt(std::string_view key) const;
  bool readBool(std::string_view key) const { return readInt(key) != 0; }
  void writeInt(std::string_view key, int value);
  void writeBool(std::string_view key, bool value) { writeInt(key, value ? 1 : 0); }
  // Marks what was written for the next commit.
  void flush();

  // Makes all flushes since the last commit durable together, at once or, where a writer of its
  // own makes them so, a moment later. It runs once a frame, so that a crash can never keep a win
  // and lose its key. What is not durable yet, or cannot be written, stays for the next commit.
  void commit();
  // Whether all that was flushed has been made durable, as the last commit found.
  bool isCommitted() const { return flushed_.empty(); }

  const ByName<int>& values() const { return values_; }

 protected:
  void load(ByName<int> values) { values_ = std::move(values); }
  // Keeps all of the changes or none; true once they are durable.
  virtual bool persist(const ByName<int>& /*changes*/) { return true; }

 private:
  ByName<int> values_;
  ByName<int> written_;
  ByName<int> flushed_;
};

}  // namespace engine
