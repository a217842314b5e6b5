#include "desktop/saved_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <map>
#include <ranges>
#include <thread>

#include "engine/fault.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace desktop {
namespace {

void commit(engine::Store& store, std::string_view key, int value) {
  store.writeInt(key, value);
  store.flush();
  store.commit();
}

int messagesAbout(rig::Rig& rig, std::string_view words) {
  return static_cast<int>(std::ranges::count_if(
      rig.shown(), [&](const auto& one) { return one.text.find(words) != std::string::npos; }));
}

// Makes every write fail, for root too, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

// Permissions bind no root, who therefore becomes nobody for the while, and the folder nobody's.
class AsNobody {
 public:
  AsNobody(const ScratchFolder& folder, mode_t mode) : folder_(folder.path()) {
    constexpr uid_t kNobody = 65534;
    isInForce = chown(folder_.c_str(), kNobody, kNobody) == 0 &&
                chmod(folder_.c_str(), mode) == 0 && (geteuid() != 0 || seteuid(kNobody) == 0);
  }
  ~AsNobody() {
    EXPECT_EQ(seteuid(getuid()), 0);
    chmod(folder_.c_str(), 0700);
  }

  bool isInForce;

 private:
  std::filesystem::path folder_;
};

// Another program, such as a backup tool, holds the save in a transaction of its own for a while.
class OtherProgram {
 public:
  OtherProgram(const std::filesystem::path& file, std::chrono::milliseconds hold) {
    int holding[2];
    EXPECT_EQ(pipe(holding), 0);
    child_ = fork();
    if (child_ == 0) {
      sqlite3* database = nullptr;
      sqlite3_open(file.c_str(), &database);
      const bool isHeld = sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == 0;
      close(holding[1]);
      if (!isHeld) _exit(1);
      std::this_thread::sleep_for(hold);
      _exit(sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr));
    }
    close(holding[1]);
    char none = 0;
    EXPECT_EQ(read(holding[0], &none, 1), 0);
    close(holding[0]);
  }
  ~OtherProgram() {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }

 private:
  pid_t child_ = -1;
};

TEST(SavedStore, TheFlushesOfAFrameSurviveAKillTogetherOrNotAtAll) {
  const ScratchFolder folder;
  engine::Random random(7);
  int before = 0;
  for (int round = 0; round < 40; ++round) {
    int firstCommit[2];
    ASSERT_EQ(pipe(firstCommit), 0);
    const pid_t child = fork();
    if (child == 0) {
      SavedStore store(folder.path());
      for (int frame = before + 1;; ++frame) {
        store.writeInt("win", frame);
        store.flush();
        commit(store, "key", frame);
        if (frame == before + 1) close(firstCommit[1]);
      }
    }
    close(firstCommit[1]);
    // On a busy machine every kill could otherwise come before anything was written.
    if (char none = 0; round % 2 == 1) {
      ASSERT_EQ(read(firstCommit[0], &none, 1), 0);
    }
    close(firstCommit[0]);
    usleep(random.between(0, 30'000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const SavedStore store(folder.path());
    ASSERT_EQ(store.readInt("win"), store.readInt("key"));
    ASSERT_GE(store.readInt("win"), std::exchange(before, store.readInt("win")));
  }
  EXPECT_GE(before, 20);
  EXPECT_FALSE(exists(folder.path() / "damaged-1.sqlite"));
}

TEST(SavedStore, ADamagedFileIsSetAsideAndTheLastGoodCopyTakesItsPlace) {
  const std::function<void(std::string&)> damages[] = {
      [](auto& bytes) { bytes.clear(); },
      [](auto& bytes) { bytes.resize(bytes.size() / 2); },
      [](auto& bytes) { bytes[3] ^= 1; },
      [](auto& bytes) { bytes[18] ^= 4; },  // To SQLite, a sound file that is only to be read.
      [](auto& bytes) { bytes[bytes.find("TotalCoin") + 9] ^= 4; },
  };
  for (const auto& damage : damages) {
    const ScratchFolder folder;
    for (const int coins : {777, 888}) {
      rig::Rig earlier({.saveFolder = folder.path()});
      earlier.launch();
      earlier.set("TotalCoin", coins);
    }
    std::string bytes = folder.read("save.sqlite");
    damage(bytes);
    folder.write("save.sqlite", bytes);

    rig::Rig rig({.saveFolder = folder.path()});
    rig.launch();
    EXPECT_EQ(rig.get("TotalCoin"), 777);
    EXPECT_EQ(messagesAbout(rig, "last good copy"), 1);
    EXPECT_EQ(folder.read("damaged-1.sqlite"), bytes);
    EXPECT_TRUE(readSaveFile(folder.path() / "save.sqlite"));
  }
}

TEST(SavedStore, AFailedWriteIsToldOnceWithItsReasonAndTriedAgain) {
  using namespace std::chrono_literals;
  const std::pair<std::function<std::shared_ptr<void>(const ScratchFolder&)>, std::string>
      causes[] = {
          {[](auto&) { return std::make_shared<FullDisk>(); }, "save.sqlite: the disk is full"},
          {[](auto& folder) {
             return std::make_shared<OtherProgram>(folder.path() / "save.sqlite", 60s);
           },
           "cannot be saved just now: another program is using save.sqlite."},
      };
  for (const auto& [cause, words] : causes) {
    SCOPED_TRACE(words);
    const ScratchFolder folder;
    rig::Rig rig({.saveFolder = folder.path()});
    rig.launch();
    {
      const auto inForce = cause(folder);
      rig.set("TotalCoin", 5);
      rig.set("TotalRuby", 6);
      rig.wait(0.1);
    }
    std::clog.clear();
    EXPECT_EQ(messagesAbout(rig, "cannot be saved"), 1);
    EXPECT_EQ(messagesAbout(rig, words), 1);
    EXPECT_EQ(readSaveFile(folder.path() / "save.sqlite")->at("TotalCoin"), 200);
    rig.wait(0.1);
    EXPECT_THAT(
        *readSaveFile(folder.path() / "save.sqlite"),
        testing::IsSupersetOf({testing::Pair("TotalCoin", 5), testing::Pair("TotalRuby", 6)}));
    // Saved again since, a later failure is told again.
    {
      const auto inForce = cause(folder);
      rig.set("TotalCoin", 7);
      rig.wait(0.1);
    }
    std::clog.clear();
    EXPECT_EQ(messagesAbout(rig, words), 2);
  }
}

// Emptied by hand, or an older copy put in its place by a tool, while the game runs.
TEST(SavedStore, ASaveEmptiedOrReplacedAsTheGameRunsIsMadeWholeAgainAtTheNextWrite) {
  const std::pair<const char*, std::function<void(const ScratchFolder&)>> changes[] = {
      {"emptied", [](auto& folder) { folder.write("save.sqlite", ""); }},
      {"replaced by its last good copy",
       [](auto& folder) { folder.write("save.sqlite", folder.read("last-good.sqlite")); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const ScratchFolder folder;
    rig::Rig rig({.saveFolder = folder.path()});
    rig.launch();
    rig.set("TotalCoin", 70);
    change(folder);
    rig.set("TotalRuby", 4);
    EXPECT_EQ(readSaveFile(folder.path() / "save.sqlite"), rig.store().values());
  }
}

TEST(SavedStore, ALastGoodCopyThatCannotBeKeptIsToldAndLeavesNoDraft) {
  const ScratchFolder folder;
  {
    rig::Rig earlier({.saveFolder = folder.path()});
    earlier.launch();
    earlier.set("TotalCoin", 888);
  }
  std::filesystem::remove(folder.path() / "last-good.sqlite");
  std::filesystem::create_directories(folder.path() / "last-good.sqlite" / "inside");
  rig::Rig rig({.saveFolder = folder.path()});
  rig.launch();
  EXPECT_EQ(rig.get("TotalCoin"), 888);
  EXPECT_EQ(messagesAbout(rig, "No last good copy of your saved game can be kept"), 1);
  EXPECT_FALSE(exists(folder.path() / "last-good.sqlite.new"));
}

TEST(SavedStore, AFirstSaveCutShortLeavesNoDraftBehind) {
  const ScratchFolder folder;
  {
    const FullDisk full;
    SavedStore store(folder.path());
    commit(store, "TotalCoin", 5);
  }
  EXPECT_FALSE(exists(folder.path() / "save.sqlite.new"));
  EXPECT_FALSE(exists(folder.path() / "save.sqlite"));
}

TEST(SavedStore, InAReadOnlyFolderTheGameGoesOnFromMemoryAndSavesOnceItCan) {
  for (const bool isDamaged : {false, true}) {
    const ScratchFolder folder;
    replaceSaveFile(folder.path() / "save.sqlite", {{"TotalCoin", 777}});
    replaceSaveFile(folder.path() / "last-good.sqlite", {{"TotalCoin", 777}});
    if (isDamaged) folder.write("save.sqlite", "rubbish");
    const std::string before = folder.read("save.sqlite");
    std::optional<SavedStore> store;
    {
      const AsNobody readOnly(folder, 0555);
      if (!readOnly.isInForce) GTEST_SKIP() << "there is no other user to be";
      commit(store.emplace(folder.path()), "TotalRuby", 5);
    }
    EXPECT_EQ(folder.read("save.sqlite"), before);
    rig::Rig rig;
    store->tellPlayer();
    EXPECT_EQ(messagesAbout(rig, "cannot be saved"), 1);
    EXPECT_EQ(messagesAbout(rig, isDamaged ? "permission is denied" : "can only be read"), 1);
    // What was told first is read first: its box lies on top.
    const auto shown = rig.shown();
    const auto top = std::ranges::find_if(
        shown | std::views::reverse, [](const auto& one) { return one.text.starts_with("Your "); });
    ASSERT_NE(top, shown.rend());
    EXPECT_THAT(top->text, testing::StartsWith(isDamaged ? "Your saved game was damaged"
                                                         : "Your progress cannot be saved"));
    store->commit();
    EXPECT_EQ(readSaveFile(folder.path() / "save.sqlite"),
              (SavedValues{{"TotalCoin", 777}, {"TotalRuby", 5}}));
    EXPECT_EQ(folder.read("damaged-1.sqlite"), isDamaged ? before : "");
  }
}

TEST(SavedStore, RefusesASecondCopyOfTheGameAndAFolderThatCannotBeMade) {
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  const ScratchFolder folder;
  const SavedStore first(folder.path());
  EXPECT_THAT([&] { SavedStore{folder.path()}; },
              ThrowsMessage<engine::Fault>(HasSubstr("Another copy of the game")));
  const auto underAFile = folder.write("a file", "") / "brackmoor";
  EXPECT_THAT([&] { SavedStore{underAFile}; },
              ThrowsMessage<engine::Fault>(HasSubstr(underAFile.string() + ", cannot be made")));
}

// Each file in the folder, and what it holds where it is a file.
std::map<std::string, std::string> snapshot(const ScratchFolder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename();
    if (name == "lock") continue;
    files[name] = entry.is_regular_file() ? folder.read(name) : "(no file)";
  }
  return files;
}

// A save that is busy or cannot be opened may be perfectly sound: the start stops and says why,
// and leaves every file as it was.
TEST(SavedStore, ASaveThatCannotBeReadStopsTheStartAndIsLeftAsItWas) {
  using namespace std::chrono_literals;
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  struct Case {
    const char* name;
    std::function<std::shared_ptr<void>(const ScratchFolder&)> spoil;
    bool isForNobody;
    std::string words;
  };
  const auto save = [](const ScratchFolder& folder) { return folder.path() / "save.sqlite"; };
  const auto remade = [&](const ScratchFolder& folder, const std::function<void()>& make) {
    std::filesystem::remove(save(folder));
    make();
    return nullptr;
  };
  const Case cases[] = {
      {"held by another program",
       [&](auto& folder) { return std::make_shared<OtherProgram>(save(folder), 60s); }, false,
       "Another program is using your saved game, "},
      {"unreadable", [&](auto& folder) { return chmod(save(folder).c_str(), 0), nullptr; }, true,
       "save.sqlite, cannot be read: permission is denied. It has been neither set aside nor "
       "replaced."},
      {"its journal a folder",
       [&](auto& folder) {
         std::filesystem::create_directory(folder.path() / "save.sqlite-journal");
         return nullptr;
       },
       false, "cannot be read: its journal save.sqlite-journal is not a file"},
      {"a folder",
       [&](auto& folder) {
         return remade(folder, [&] { std::filesystem::create_directory(save(folder)); });
       },
       false, "save.sqlite, cannot be read: it is not a file"},
      {"a named pipe",
       [&](auto& folder) { return remade(folder, [&] { mkfifo(save(folder).c_str(), 0600); }); },
       false, "save.sqlite, cannot be read: it is not a file"},
      {"damaged, with a last good copy that cannot be read",
       [&](auto& folder) {
         folder.write("save.sqlite", "rubbish");
         return chmod((folder.path() / "last-good.sqlite").c_str(), 0), nullptr;
       },
       true, "last-good.sqlite, cannot be read: permission is denied"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder folder;
    replaceSaveFile(save(folder), {{"TotalCoin", 888}});
    replaceSaveFile(folder.path() / "last-good.sqlite", {{"TotalCoin", 777}});
    const auto spoilt = one.spoil(folder);
    const auto before = snapshot(folder);
    {
      std::optional<AsNobody> nobody;
      if (one.isForNobody && !nobody.emplace(folder, 0700).isInForce) continue;
      const auto start = std::chrono::steady_clock::now();
      EXPECT_THAT([&] { SavedStore(folder.path(), 300ms); },
                  ThrowsMessage<engine::Fault>(HasSubstr(one.words)));
      EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    }
    EXPECT_EQ(snapshot(folder), before);
  }
}

TEST(SavedStore, WaitsForAnotherProgramToLetGoOfTheSave) {
  using namespace std::chrono_literals;
  const ScratchFolder folder;
  replaceSaveFile(folder.path() / "save.sqlite", {{"TotalCoin", 888}});
  const OtherProgram other(folder.path() / "save.sqlite", 400ms);
  EXPECT_EQ(SavedStore(folder.path()).readInt("TotalCoin"), 888);
  EXPECT_FALSE(exists(folder.path() / "damaged-1.sqlite"));
}

// Removed by hand or by a tool that keeps folders alike: the last good copy is all that is left.
TEST(SavedStore, AMissingSaveIsBroughtBackFromTheLastGoodCopyAndTold) {
  struct Case {
    const char* name;
    std::function<void(const ScratchFolder&)> lastGood;
    int coins;
    std::string words;
  };
  const Case cases[] = {
      {"from a sound copy", [](auto&) {}, 777,
       "Your saved game was missing. The last good copy has taken its place."},
      {"from a damaged copy", [](auto& folder) { folder.write("last-good.sqlite", "rubbish"); },
       200, "its last good copy was damaged. It has been set aside as damaged-1.sqlite"},
      {"with no copy", [](auto& folder) { remove(folder.path() / "last-good.sqlite"); }, 200, ""},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder folder;
    for (const int coins : {777, 888}) {
      rig::Rig earlier({.saveFolder = folder.path()});
      earlier.launch();
      earlier.set("TotalCoin", coins);
    }
    remove(folder.path() / "save.sqlite");
    one.lastGood(folder);
    const std::string lastGood = folder.read("last-good.sqlite");
    for (int start = 1; start <= 2; ++start) {
      rig::Rig rig({.saveFolder = folder.path()});
      rig.launch();
      EXPECT_EQ(rig.get("TotalCoin"), one.coins);
      EXPECT_EQ(messagesAbout(rig, "saved game"), start == 1 && !one.words.empty());
      if (start == 1 && !one.words.empty()) {
        EXPECT_EQ(messagesAbout(rig, one.words), 1);
      }
    }
    if (!one.words.empty()) {
      EXPECT_EQ(folder.read("damaged-1.sqlite") == lastGood, one.coins == 200);
    }
    EXPECT_EQ(readSaveFile(folder.path() / "last-good.sqlite")->at("TotalCoin"), one.coins);
  }
}

// The folder as a user's own may be: one copy, whatever it allows, or none.
TEST(SavedStore, RefusesASecondCopyWhereTheFolderCannotBeListedAndAllWhereNothingCanBeLocked) {
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  for (const mode_t mode : {0300, 0100}) {
    const ScratchFolder folder;
    const AsNobody nobody(folder, mode);
    if (!nobody.isInForce) GTEST_SKIP() << "there is no other user to be";
    if (mode == 0100) {
      EXPECT_THAT([&] { SavedStore{folder.path()}; },
                  ThrowsMessage<engine::Fault>(HasSubstr("cannot be kept from a second copy")));
      continue;
    }
    const SavedStore first(folder.path());
    EXPECT_THAT([&] { SavedStore{folder.path()}; },
                ThrowsMessage<engine::Fault>(HasSubstr("Another copy of the game")));
  }
}

}  // namespace
}  // namespace desktop
