// The names of the files that make up a saved game in its folder. Only the store and its file
// know them; the folder is told what to look for.
#pragma once

#include <string>
#include <string_view>

namespace desktop::saved_files {

inline constexpr std::string_view kSave = "save.sqlite";
// A copy of the save as it was at the start, to take its place where it is damaged or missing.
inline constexpr std::string_view kLastGood = "last-good.sqlite";

// SQLite's own name for the journal that it keeps beside a file during a transaction.
inline std::string journalOf(std::string_view file) { return std::string(file) + "-journal"; }
// Where a file is written whole before it is renamed into the place of the old one.
inline std::string draftOf(std::string_view file) { return std::string(file) + ".new"; }
// Where the Nth damaged save is set aside.
inline std::string setAsideName(int n) { return "damaged-" + std::to_string(n) + ".sqlite"; }

// The longest name that is ever made in the folder: the journal of the save's draft.
inline std::string longestName() { return journalOf(draftOf(kSave)); }

}  // namespace desktop::saved_files
