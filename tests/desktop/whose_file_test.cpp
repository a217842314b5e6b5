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
const SaveMark kLast{"save", 5, kThisCopy};
const SavedValues kProgress{{"TotalCoin", 30}, {"TotalRuby", 2}};
const Written kWrittenLast{{State::Sound, kLast}, kProgress};
const Written kTried{{State::Sound, {"save", 6, kThisCopy}}, {{"TotalCoin", 31}}};

StoredMark sound(SaveMark mark) { return {State::Sound, std::move(mark)}; }
StoredMark spoilt(SaveMark mark) { return {State::Spoilt, std::move(mark)}; }

TEST(WhoseFile, WritesOverNothingButItsOwnLastWrite) {
  struct Row {
    const char* found;
    Found file;
    Verdict verdict;
    std::string words = "";
    // Where this copy last wrote no mark of its own: a save from before marks, or one whose
    // mark alone was spoilt, as read at the start.
    std::optional<Written> last = std::nullopt;
  };
  const SavedValues otherProgress{{"TotalCoin", 999}};
  const Row rows[] = {
      {"its last write", {sound(kLast), kProgress}, Verdict::Own},
      {"its last write, reached through a link", {sound(kLast), kProgress, true}, Verdict::Own},
      {"the write it could not learn the end of", {kTried.mark, kTried.values}, Verdict::OwnTried},
      {"a mark that cannot be read just now", {std::nullopt, kProgress}, Verdict::Unknown},
      {"a file of its own that holds nothing", {StoredMark{}, {}}, Verdict::Nobodys},
      {"a link to a file that holds nothing",
       {StoredMark{}, {}, true},
       Verdict::Anothers,
       "a link to another file is in its place"},
      {"another program's file, with tables of its own",
       {StoredMark{}, {}, false, true},
       Verdict::Anothers,
       "another program's file is in its place"},
      {"another save",
       {sound({"other", 5, kThisCopy}), kProgress},
       Verdict::Anothers,
       "another saved game is in its place"},
      {"a save from before marks",
       {StoredMark{}, otherProgress},
       Verdict::Anothers,
       "another saved game is in its place"},
      {"its own progress, its mark gone",
       {StoredMark{}, kProgress},
       Verdict::Anothers,
       "the mark by which the game knows it has gone"},
      {"its own progress, its mark spoilt",
       {spoilt({"sXve", 5, kThisCopy}), kProgress},
       Verdict::Anothers,
       "the mark by which the game knows it is spoilt"},
      {"other progress, a spoilt mark",
       {spoilt(kLast), otherProgress},
       Verdict::Anothers,
       "another saved game is in its place"},
      {"its mark, other progress, as an older release writes",
       {sound(kLast), otherProgress},
       Verdict::Anothers,
       "another program, such as an older release of the game, has written in it"},
      {"a copy of it saved in since by another copy",
       {sound({"save", 6, "other"}), kProgress},
       Verdict::Anothers,
       "another copy of the game has saved in it since"},
      {"a copy played elsewhere as often",
       {sound({"save", 5, "other"}), otherProgress},
       Verdict::Anothers,
       "another copy of the game has saved in it since"},
      {"a copy played elsewhere less often",
       {sound({"save", 2, "other"}), otherProgress},
       Verdict::Anothers,
       "an earlier copy of it, such as a backup or one played elsewhere, is in its place"},
      {"a backup of this run's own",
       {sound({"save", 3, kThisCopy}), otherProgress},
       Verdict::Anothers,
       "an earlier copy of it, such as a backup or one played elsewhere, is in its place"},
      {"a save from before marks, as read",
       {StoredMark{}, kProgress},
       Verdict::Own,
       "",
       Written{StoredMark{}, kProgress}},
      {"a save from before marks, changed since",
       {StoredMark{}, otherProgress},
       Verdict::Anothers,
       "another saved game is in its place",
       Written{StoredMark{}, kProgress}},
      {"a save whose mark was spoilt, as read",
       {spoilt(kLast), kProgress},
       Verdict::Own,
       "",
       Written{spoilt(kLast), kProgress}},
      {"any marked save, where this copy read one from before marks",
       {sound({"save", 9, "other"}), kProgress},
       Verdict::Anothers,
       "another saved game is in its place",
       Written{StoredMark{}, kProgress}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.found);
    const Written& last = row.last ? *row.last : kWrittenLast;
    EXPECT_EQ(whoseFile(row.file, last, kTried, kThisCopy), (Whose{row.verdict, row.words}));
  }
}

TEST(WhoseFile, AWriteTriedIsOwnOnlyWhileItIsTheOneTried) {
  EXPECT_EQ(whoseFile({kTried.mark, kTried.values}, kWrittenLast, std::nullopt, kThisCopy).verdict,
            Verdict::Anothers);
}

TEST(StoredMark, ACountThatCannotGrowIsNoSoundMarkAndTheNextWriteStartsAnew) {
  const SaveMark next = spoilt({"save", 7, "x"}).next(kThisCopy);
  EXPECT_NE(next.identity, "save");
  EXPECT_EQ(next.writes, 1);
  EXPECT_EQ(sound(kLast).next(kThisCopy), (SaveMark{"save", 6, kThisCopy}));
}

}  // namespace
}  // namespace desktop
