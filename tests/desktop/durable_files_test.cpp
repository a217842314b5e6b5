// A file put in its place takes the place of nothing but what it was meant to: whatever else has
// come to stand at the name is left as it was, with its journal.
#include "desktop/system/durable_files.h"

#include <gtest/gtest.h>

#include "flaky_system.h"
#include "scratch_folder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The suffix joins the name itself, so "save" gives "save-journal" beside it, where the / operator
// would give a path inside it. putInPlace is handed this function to find the journal.
fs::path journalOf(const fs::path& file) { return fs::path(file).concat("-journal"); }

TEST(DurableFiles, APutInPlaceTakesThePlaceOfNothingButWhatItMay) {
  using What = Replacing::What;
  struct Case {
    const char* standing;
    // What stands at the name as the draft is put in its place, and what may be replaced.
    std::function<Replacing(const ScratchFolder& folder)> make;
    // What putInPlace is to return: 0 where the draft takes the name, else the errno value that
    // tells why not.
    int refusal;
  };
  // Leaves a file with its journal and gives the file's version as it is at that moment, so
  // whatever a case does afterwards is a change since the version that was meant.
  const auto standingFile = [](const ScratchFolder& folder) {
    folder.write("save", "theirs");
    folder.write("save-journal", "their journal");
    return *versionAt(folder.path() / "save").version;
  };
  const Case cases[] = {
      {"nothing, where nothing may stand", [](auto&) { return Replacing{What::Nothing}; }, 0},
      {"a file come to where nothing may stand",
       [&](auto& folder) {
         standingFile(folder);
         return Replacing{What::Nothing};
       },
       EEXIST},
      {"the file meant",
       [&](auto& folder) {
         return Replacing{What::That, standingFile(folder)};
       },
       0},
      {"another file come in place of the one meant",
       [&](auto& folder) {
         const FileVersion meant = standingFile(folder);
         // Moved aside rather than removed, so the file meant still exists and the newcomer cannot
         // be it. Both hold "theirs", so their contents alone would not tell them apart.
         fs::rename(folder.path() / "save", folder.path() / "meant");
         folder.write("save", "theirs");
         return Replacing{What::That, meant};
       },
       EEXIST},
      {"the file meant, written into since as a copy is made into it",
       [&](auto& folder) {
         const FileVersion meant = standingFile(folder);
         folder.write("save", "a backup");
         return Replacing{What::That, meant};
       },
       EEXIST},
      {"a plain file",
       [&](auto& folder) {
         standingFile(folder);
         return Replacing{What::AFile};
       },
       0},
      {"a link come in a plain file's place",
       [](auto& folder) {
         folder.write("elsewhere", "theirs");
         // The link leads to a plain file, so a look that follows links would take it for one.
         fs::create_symlink(folder.path() / "elsewhere", folder.path() / "save");
         return Replacing{What::AFile};
       },
       EEXIST},
      {"a folder",
       [](auto& folder) {
         fs::create_directory(folder.path() / "save");
         return Replacing{What::AFile};
       },
       EISDIR},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.standing);
    const ScratchFolder folder;
    const fs::path file = folder.path() / "save";
    const Replacing replacing = one.make(folder);
    // The link's own status is asked, so that a link counts as standing there. The next line
    // follows the link, so for that case the text read is that of "elsewhere".
    const bool wasThere = fs::exists(fs::symlink_status(file));
    const std::string before = wasThere && fs::is_regular_file(file) ? folder.read("save") : "";
    const std::string journal = fs::exists(journalOf(file)) ? folder.read("save-journal") : "";
    folder.write("save.new", "ours");

    EXPECT_EQ(putInPlace(folder.path() / "save.new", file, replacing, journalOf), one.refusal);
    if (one.refusal == 0) {
      EXPECT_EQ(folder.read("save"), "ours");
      // A journal belongs to the contents it was written for, so the old file's must not be left
      // beside the new one.
      EXPECT_FALSE(fs::exists(journalOf(file)));
      EXPECT_FALSE(fs::exists(folder.path() / "save.new"));
      continue;
    }
    EXPECT_FALSE(fs::exists(folder.path() / "save.new"));
    if (fs::is_regular_file(fs::symlink_status(file))) {
      EXPECT_EQ(folder.read("save"), before);
    }
    // Empty for the link and the folder, which are made without a journal.
    if (!journal.empty()) {
      EXPECT_EQ(folder.read("save-journal"), journal);
    }
    // Among the refusals only the link has both AFile and EEXIST: the folder gives EISDIR, and the
    // others ask for Nothing or That. So the link must still be a link, and nothing else may have
    // become one.
    EXPECT_EQ(fs::is_symlink(file), replacing.what == What::AFile && one.refusal == EEXIST);
  }
}

// Another program's file that comes to the name just as the draft is renamed to it is neither
// written over nor taken for the file meant.
TEST(DurableFiles, AFileThatComesAsTheDraftIsPutInPlaceIsLeftAsItCame) {
  using What = Replacing::What;
  for (const What what : {What::Nothing, What::That}) {
    SCOPED_TRACE(what == What::Nothing ? "where nothing stood" : "in place of the file meant");
    const ScratchFolder folder;
    const fs::path file = folder.path() / "save";
    Replacing replacing{what};
    if (what == What::That) {
      folder.write("save", "damaged");
      // Taken before the other file comes, so the version matches what stands at the name until
      // then.
      replacing.that = *versionAt(file).version;
    }
    folder.write("save.new", "ours");
    const ComingAtTheName theirs(file, "theirs");
    EXPECT_EQ(putInPlace(folder.path() / "save.new", file, replacing, journalOf), EEXIST);
    // Without this, a refusal for some other reason would pass though no file had come.
    EXPECT_TRUE(theirs.hasCome());
    EXPECT_EQ(folder.read("save"), "theirs");
  }
}

}  // namespace
}  // namespace desktop
