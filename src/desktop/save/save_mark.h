// The mark of a save: which saved game a file holds, and how many times and by whom it has been
// written. Each save carries one, so that a copy of the game knows its save by what it is rather
// than where it lies.
#pragma once

#include <cstdint>
#include <string>

#include "engine/text.h"

namespace desktop {

using SavedValues = engine::ByName<int>;

struct SaveMark {
  std::string identity;
  std::int64_t writes = 0;
  std::string writer;  // The copy of the game, in one run of it, that made the last write.
  bool operator==(const SaveMark&) const = default;
};

// The mark as a file holds it: none, as a release from before marks writes, one that is sound, or
// one that is spoilt, by hand or by a tool, or absurd, as a count that cannot grow.
struct StoredMark {
  enum class State { Absent, Sound, Spoilt };
  State state = State::Absent;
  SaveMark mark;  // As it was read, spoilt or not.

  // The mark of the write after this one, by `writer`: the next count of a sound mark, else a
  // new one.
  SaveMark next(const std::string& writer) const;
  bool operator==(const StoredMark&) const = default;
};

// A new identity, for a save or for a copy of the game as its writer: told apart from every
// other, on this machine or another.
std::string newSaveIdentity();

}  // namespace desktop
