// The one rule of whose the file at the save's path is, row by row: what a write found there
// against what this copy wrote last.
#include "desktop/save/whose_file.h"

#include <gtest/gtest.h>

#include <limits>

namespace desktop {
namespace {

using Verdict = Whose::Verdict;
using State = StoredMark::State;

const std::string kThisCopy = "this copy";
// A mark holds the save's identity, a count of its writes and the copy that wrote it. The rows
// below are judged against this one: save, 5, this copy.
const SaveMark kLast{"save", 5, kThisCopy};
const SavedValues kProgress{{"TotalCoin", 30}, {"TotalRuby", 2}};
const Written kWrittenLast{{State::Sound, kLast}, kProgress};
// One count beyond the last write and 31 coins where that had 30, so a file holding it matches
// neither the mark nor the values of kWrittenLast.
const Written kTried{{State::Sound, {"save", 6, kThisCopy}}, {{"TotalCoin", 31}}};

StoredMark sound(SaveMark mark) { return {State::Sound, std::move(mark)}; }
StoredMark spoilt(SaveMark mark) { return {State::Spoilt, std::move(mark)}; }

Whose another(std::string words) { return {Verdict::Anothers, std::move(words)}; }

const Whose kOwn{Verdict::Own, ""};
const Whose kAnotherSave = another("another saved game is in its place");
const Whose kAnotherProgramsFile = another("another program's file is in its place");
const Whose kAddedTo = another("another program has added tables of its own to it");

// Each file found, judged against this copy's last write, and where it has made none yet: a new
// game whose first save could not be made durable, or one begun afresh where no good copy was
// left. Then only the write that it tried is its own.
TEST(WhoseFile, WritesOverNothingButItsOwnLastWrite) {
  struct Row {
    const char* found;
    // Filled in order: the mark, empty where it cannot be read just now; the game's values;
    // whether a link led to the file; whether another program's tables are in it.
    Found file;
    Whose afterAWrite;
    Whose beforeAnyWrite;
  };
  const SavedValues otherProgress{{"TotalCoin", 999}};
  const Whose ownTried{Verdict::OwnTried, ""};
  const Whose unknown{Verdict::Unknown, ""};
  const Whose nobodys{Verdict::Nobodys, ""};
  // The count tells this from anotherCopy. Against the last write's 5, a count of 2 or 3 is
  // earlier, whoever wrote it, while 5 or 6 by "other" means that another copy has saved in it.
  const Whose earlierCopy =
      another("an earlier copy of it, such as a backup or one played elsewhere, is in its place");
  const Whose anotherCopy = another("another copy of the game has saved in it since");
  // The rows also fix which finding wins where several apply. Another program's table outweighs a
  // matching mark and values, and a link too. An unreadable mark leaves the verdict open even
  // where the values match. Without a sound mark the values decide: kProgress makes the mark the
  // reason given, other values make it another save.
  const Row rows[] = {
      {"its last write", {sound(kLast), kProgress}, kOwn, kAnotherSave},
      {"its last write, reached through a link",
       {sound(kLast), kProgress, true},
       kOwn,
       kAnotherSave},
      {"its last write, with another program's table",
       {sound(kLast), kProgress, false, true},
       kAddedTo,
       kAddedTo},
      {"the write it could not learn the end of", {kTried.mark, kTried.values}, ownTried, ownTried},
      {"the write it could not learn the end of, with another program's table",
       {kTried.mark, kTried.values, false, true},
       kAddedTo,
       kAddedTo},
      {"a mark that cannot be read just now", {std::nullopt, kProgress}, unknown, unknown},
      {"a file of its own that holds nothing", {StoredMark{}, {}}, nobodys, nobodys},
      {"a link to a file that holds nothing",
       {StoredMark{}, {}, true},
       another("a link to another file is in its place"),
       another("a link to another file is in its place")},
      {"another program's file, with tables of its own",
       {StoredMark{}, {}, false, true},
       kAnotherProgramsFile,
       kAnotherProgramsFile},
      {"another program's file, reached through a link",
       {StoredMark{}, {}, true, true},
       kAnotherProgramsFile,
       kAnotherProgramsFile},
      {"another save", {sound({"other", 5, kThisCopy}), kProgress}, kAnotherSave, kAnotherSave},
      {"a save from before marks", {StoredMark{}, otherProgress}, kAnotherSave, kAnotherSave},
      {"its own progress, its mark gone",
       {StoredMark{}, kProgress},
       another("the mark by which the game knows it has gone"),
       kAnotherSave},
      {"its own progress, its mark spoilt",
       {spoilt({"sXve", 5, kThisCopy}), kProgress},
       another("the mark by which the game knows it is spoilt"),
       kAnotherSave},
      {"other progress, a spoilt mark", {spoilt(kLast), otherProgress}, kAnotherSave, kAnotherSave},
      {"its mark, other progress, as an older release writes",
       {sound(kLast), otherProgress},
       another("another program, such as an older release of the game, has written in it"),
       kAnotherSave},
      {"a copy of it saved in since by another copy",
       {sound({"save", 6, "other"}), kProgress},
       anotherCopy,
       kAnotherSave},
      {"a copy played elsewhere as often",
       {sound({"save", 5, "other"}), otherProgress},
       anotherCopy,
       kAnotherSave},
      {"a copy played elsewhere less often",
       {sound({"save", 2, "other"}), otherProgress},
       earlierCopy,
       kAnotherSave},
      {"a backup of this run's own",
       {sound({"save", 3, kThisCopy}), otherProgress},
       earlierCopy,
       kAnotherSave},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.found);
    EXPECT_EQ(whoseFile(row.file, kWrittenLast, kTried, kThisCopy), row.afterAWrite);
    // An empty Written leaves no count to compare with, so backups and copies played elsewhere
    // come out alike as another saved game.
    EXPECT_EQ(whoseFile(row.file, Written{}, kTried, kThisCopy), row.beforeAnyWrite);
  }
}

// Where this copy has yet to write a mark of its own: it read a save from before marks, or one
// whose mark alone was spoilt, at the start.
TEST(WhoseFile, ASaveReadWithoutASoundMarkIsItsOwnOnlyAsRead) {
  struct Row {
    const char* found;
    Found file;
    Written last;
    Whose verdict;
  };
  // A default StoredMark is neither sound nor spoilt. With no mark to go by, the values alone show
  // that the save is the one read: 30 coins and 2 rubies are, 999 coins are not.
  const Written beforeMarks{StoredMark{}, kProgress};
  // In the last row the values match and the file is still another's, because a sound mark stands
  // where this copy read none.
  const Row rows[] = {
      {"a save from before marks, as read", {StoredMark{}, kProgress}, beforeMarks, kOwn},
      {"a save from before marks, changed since",
       {StoredMark{}, {{"TotalCoin", 999}}},
       beforeMarks,
       kAnotherSave},
      {"a save from before marks, as read, with another program's table",
       {StoredMark{}, kProgress, false, true},
       beforeMarks,
       kAddedTo},
      {"a save whose mark was spoilt, as read",
       {spoilt(kLast), kProgress},
       Written{spoilt(kLast), kProgress},
       kOwn},
      {"any marked save, where this copy read one from before marks",
       {sound({"save", 9, "other"}), kProgress},
       beforeMarks,
       kAnotherSave},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.found);
    EXPECT_EQ(whoseFile(row.file, row.last, kTried, kThisCopy), row.verdict);
  }
}

TEST(WhoseFile, AWriteTriedIsOwnOnlyWhileItIsTheOneTried) {
  // The table above calls this same file OwnTried. With no write pending, its count of 6 is not
  // claimed, although both the identity and the writer are this copy's.
  EXPECT_EQ(whoseFile({kTried.mark, kTried.values}, kWrittenLast, std::nullopt, kThisCopy).verdict,
            Verdict::Anothers);
}

TEST(StoredMark, ACountThatCannotGrowIsNoSoundMarkAndTheNextWriteStartsAnew) {
  // Neither the identity nor the 7 of a spoilt mark is carried on: the next one has a new identity
  // and the count 1. A sound mark keeps its identity and goes from 5 to 6.
  const SaveMark next = spoilt({"save", 7, "x"}).next(kThisCopy);
  EXPECT_NE(next.identity, "save");
  EXPECT_EQ(next.writes, 1);
  EXPECT_EQ(sound(kLast).next(kThisCopy), (SaveMark{"save", 6, kThisCopy}));
}

}  // namespace
}  // namespace desktop
