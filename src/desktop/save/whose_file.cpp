// Whose the file at the save's path is, row by row.
#include "desktop/save/whose_file.h"

namespace desktop {
namespace {

using Verdict = Whose::Verdict;
using State = StoredMark::State;

Whose anothers(const char* found) { return {Verdict::Anothers, found}; }

bool isAsWritten(const Found& found, const Written& written) {
  return found.mark == written.mark && found.values == written.values;
}

}  // namespace

// Read from the top: the first row that fits decides. What holds another program's tables, or
// holds nothing, is judged as that before anything is compared: where this copy has yet to write,
// its last write holds nothing either. Only the last write, or the one tried, is this copy's; an
// empty file of its own holds nobody's progress. Everything else is another's, and the rest of
// the rows only say what it is.
Whose whoseFile(const Found& found, const Written& last, const std::optional<Written>& tried,
                const std::string& writer) {
  if (!found.mark) return {Verdict::Unknown, ""};
  const StoredMark& mark = *found.mark;
  const bool holdsNothing = mark.state == State::Absent && found.values.empty();
  if (found.holdsOtherTables) {
    return holdsNothing ? anothers("another program's file is in its place")
                        : anothers("another program has added tables of its own to it");
  }
  if (holdsNothing) {
    return found.isLinked ? anothers("a link to another file is in its place")
                          : Whose{Verdict::Nobodys, ""};
  }
  if (isAsWritten(found, last)) return {Verdict::Own, ""};
  if (tried && isAsWritten(found, *tried)) return {Verdict::OwnTried, ""};
  const bool isOfThisSave =
      last.mark.state != State::Absent && mark.mark.identity == last.mark.mark.identity;
  if (found.values == last.values && last.mark.state == State::Sound) {
    if (mark.state == State::Absent)
      return anothers("the mark by which the game knows it has gone");
    if (mark.state == State::Spoilt)
      return anothers("the mark by which the game knows it is spoilt");
  }
  if (mark.state != State::Sound || !isOfThisSave) {
    return anothers("another saved game is in its place");
  }
  const SaveMark& lastMark = last.mark.mark;
  if (mark.mark == lastMark) {
    return anothers("another program, such as an older release of the game, has written in it");
  }
  if (mark.mark.writes > lastMark.writes ||
      (mark.mark.writes == lastMark.writes && mark.mark.writer != writer)) {
    return anothers("another copy of the game has saved in it since");
  }
  return anothers(
      "an earlier copy of it, such as a backup or one played elsewhere, is in its place");
}

}  // namespace desktop
