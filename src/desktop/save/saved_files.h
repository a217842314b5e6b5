// The names of the files that make up a saved game in its folder. Only the store and its file
// know them; the folder is told what to look for.
#pragma once

#include <string>
#include <string_view>

#include "desktop/system/durable_files.h"

namespace desktop::saved_files {

inline constexpr std::string_view kSave = "save.sqlite";
// A copy of the save as it was at the start and at each round won since, to take its place where
// it is damaged or missing.
inline constexpr std::string_view kLastGood = "last-good.sqlite";

// SQLite's own name for the journal that it keeps beside a file during a transaction.
inline constexpr std::string_view kJournalEnding = "-journal";
inline std::string journalOf(std::string_view file) {
  return std::string(file) + std::string(kJournalEnding);
}
// Where the Nth journal of a write into another file, found beside a save, is set aside. It ends
// in no name of a file that SQLite would play it into.
inline std::string unplayedJournalName(int n) {
  return "unplayed-" + std::to_string(n) + ".journal";
}
// Where the Nth damaged save is set aside.
inline std::string setAsideName(int n) { return "damaged-" + std::to_string(n) + ".sqlite"; }

// The longest name that is ever made in the folder: the journal of a draft of one of its files.
inline std::string longestName() {
  const std::string save = journalOf(draftOf(kSave).string());
  const std::string lastGood = journalOf(draftOf(kLastGood).string());
  return save.size() >= lastGood.size() ? save : lastGood;
}

}  // namespace desktop::saved_files
