// The states that the save's path may be in, as the store knows it, and the one table of the
// moves between them: from each state, on what a look at the path or a write there found, to the
// next. The store makes every move by asking it, and decides none of its own.
#pragma once

#include <cstddef>
#include <iterator>

namespace desktop {

// What this copy knows of the save's path, each with a write of its own.
enum class SaveState {
  Absent,    // Nothing stands there: a new file is made.
  Standing,  // Its save does: written in place.
  Damaged,   // A damaged save does: set aside first.
  SetAside,  // That one, once set aside: a new file takes its place.
  GivenUp,   // The save is another's now, and this copy writes nothing more.
};

// What a look at the path, or a write there, found.
enum class SaveEvent {
  FoundNothing,    // Nothing stands at the path.
  FoundFile,       // A file does, and no damaged file known is unlike it.
  FoundOtherFile,  // A file does that is not the damaged one as it was found, such as a backup
                   // copied into it or put in its place; or the save of a folder that has come
                   // to stand in the place of the one held, judged this copy's own.
  FoundDamaged,    // The save is damaged: found so at the start, or as it was written into.
  CopiedAside,     // The damaged file has been copied aside.
  Written,         // The write landed.
  Refused,         // The write was not made, and is tried again.
  Replaced,        // Another file came to stand at the path as it was written: judged afresh.
  Lost,            // The save or its folder is another's now.
};

struct SaveMove {
  SaveState from;
  SaveEvent event;
  SaveState to;
};

// Every move that changes the state. Any other event leaves the state as it is: a write refused,
// what was there found there again, and anything at all once given up.
inline constexpr SaveMove kSaveMoves[] = {
    {SaveState::Absent, SaveEvent::FoundFile, SaveState::Standing},
    {SaveState::Absent, SaveEvent::FoundOtherFile, SaveState::Standing},
    {SaveState::Absent, SaveEvent::FoundDamaged, SaveState::Damaged},
    {SaveState::Absent, SaveEvent::Written, SaveState::Standing},
    {SaveState::Absent, SaveEvent::Replaced, SaveState::Standing},
    {SaveState::Absent, SaveEvent::Lost, SaveState::GivenUp},

    {SaveState::Standing, SaveEvent::FoundNothing, SaveState::Absent},
    {SaveState::Standing, SaveEvent::FoundDamaged, SaveState::Damaged},
    {SaveState::Standing, SaveEvent::Lost, SaveState::GivenUp},

    {SaveState::Damaged, SaveEvent::FoundNothing, SaveState::Absent},
    {SaveState::Damaged, SaveEvent::FoundOtherFile, SaveState::Standing},
    {SaveState::Damaged, SaveEvent::CopiedAside, SaveState::SetAside},
    {SaveState::Damaged, SaveEvent::Written, SaveState::Standing},
    {SaveState::Damaged, SaveEvent::Replaced, SaveState::Standing},
    {SaveState::Damaged, SaveEvent::Lost, SaveState::GivenUp},

    {SaveState::SetAside, SaveEvent::FoundNothing, SaveState::Absent},
    {SaveState::SetAside, SaveEvent::FoundOtherFile, SaveState::Standing},
    {SaveState::SetAside, SaveEvent::Written, SaveState::Standing},
    {SaveState::SetAside, SaveEvent::Replaced, SaveState::Standing},
    {SaveState::SetAside, SaveEvent::Lost, SaveState::GivenUp},
};

constexpr SaveState nextState(SaveState state, SaveEvent event) {
  for (const SaveMove& move : kSaveMoves) {
    if (move.from == state && move.event == event) return move.to;
  }
  return state;
}

// No state has two moves on one event.
static_assert([] {
  for (std::size_t one = 0; one < std::size(kSaveMoves); ++one) {
    for (std::size_t other = one + 1; other < std::size(kSaveMoves); ++other) {
      if (kSaveMoves[one].from == kSaveMoves[other].from &&
          kSaveMoves[one].event == kSaveMoves[other].event) {
        return false;
      }
    }
  }
  return true;
}());

}  // namespace desktop
