// The moves between the states of the save's path, every event from every state, against what the
// store relies on of each.
#include "desktop/save/save_states.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace desktop {
namespace {

using enum SaveState;
using enum SaveEvent;

std::string nameOf(SaveState state) {
  constexpr std::array names{"Absent", "Standing", "Damaged", "SetAside", "GivenUp"};
  return names.at(static_cast<std::size_t>(state));
}

std::string nameOf(SaveEvent event) {
  constexpr std::array names{"FoundNothing", "FoundFile",   "FoundOtherFile",
                             "FoundDamaged", "CopiedAside", "Written",
                             "Refused",      "Replaced",    "Lost"};
  return names.at(static_cast<std::size_t>(event));
}

// Each event with the state it leads to from Absent, Standing, Damaged, SetAside and GivenUp.
TEST(SaveStates, EachEventLeadsEachStateWhereTheStoreWritesNext) {
  struct Column {
    SaveEvent event;
    std::array<SaveState, 5> next;
  };
  const Column columns[] = {
      // Nothing at the path is written anew, whatever stood there before.
      {FoundNothing, {Absent, Absent, Absent, Absent, GivenUp}},
      // A file where none stood is written in; the damaged file found again is still the damaged
      // file, set aside or not.
      {FoundFile, {Standing, Standing, Damaged, SetAside, GivenUp}},
      // A backup put in the damaged file's place, or copied into it, is never written over anew.
      {FoundOtherFile, {Standing, Standing, Standing, Standing, GivenUp}},
      {FoundDamaged, {Damaged, Damaged, Damaged, SetAside, GivenUp}},
      // Only the damaged file is copied aside.
      {CopiedAside, {Absent, Standing, SetAside, SetAside, GivenUp}},
      {Written, {Standing, Standing, Standing, Standing, GivenUp}},
      // A refused write is tried again as it was.
      {Refused, {Absent, Standing, Damaged, SetAside, GivenUp}},
      // What came in its place as it was written is judged as a save of its own.
      {Replaced, {Standing, Standing, Standing, Standing, GivenUp}},
      // Once another's, always another's: nothing moves a copy that has given up.
      {Lost, {GivenUp, GivenUp, GivenUp, GivenUp, GivenUp}},
  };
  static_assert(std::size(columns) == static_cast<std::size_t>(Lost) + 1);
  for (const Column& column : columns) {
    for (const SaveState from : {Absent, Standing, Damaged, SetAside, GivenUp}) {
      SCOPED_TRACE(nameOf(from) + " on " + nameOf(column.event));
      EXPECT_EQ(nameOf(nextState(from, column.event)),
                nameOf(column.next.at(static_cast<std::size_t>(from))));
    }
  }
}

}  // namespace
}  // namespace desktop
