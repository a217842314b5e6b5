#include "desktop/save/saved_store.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <map>
#include <ranges>
#include <sstream>
#include <thread>

#include "committed_write.h"
#include "desktop/system/durable_files.h"
#include "engine/fault.h"
#include "engine/message_box.h"
#include "failing_folder_sync.h"
#include "failing_open.h"
#include "flaky_system.h"
#include "full_disk.h"
#include "mirror_mount.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace desktop {
namespace {

int messagesAbout(rig::Rig& rig, std::string_view words) {
  return static_cast<int>(std::ranges::count_if(
      rig.shown(), [&](const auto& one) { return one.text.find(words) != std::string::npos; }));
}

// Permissions bind no root, who therefore becomes nobody for the while, and the folder nobody's.
// Any other user is bound by them as it is.
class AsNobody {
 public:
  AsNobody(const ScratchFolder& folder, mode_t mode) : folder_(folder.path()) {
    constexpr uid_t kNobody = 65534;
    const bool isRoot = geteuid() == 0;
    isInForce = (!isRoot || chown(folder_.c_str(), kNobody, kNobody) == 0) &&
                chmod(folder_.c_str(), mode) == 0 && (!isRoot || seteuid(kNobody) == 0);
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

namespace fs = std::filesystem;

// The older release's own writing, as it does on the other side of a share without locks: the
// entries and their checksum, and the mark left as it stood.
std::int64_t fnv1a(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return static_cast<std::int64_t>(hash);
}

void writeAsTheOlderReleaseDoes(const fs::path& save, std::string_view key, int value) {
  const std::optional<SavedValues> before = readSaveFile(save);
  ASSERT_TRUE(before);
  SavedValues after = *before;
  after[std::string(key)] = value;
  std::uint64_t sum = 0;
  for (const auto& [name, number] : after) sum += fnv1a(name + '=' + std::to_string(number));
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
  const std::string sql = "BEGIN; REPLACE INTO entries VALUES('" + std::string(key) + "', " +
                          std::to_string(value) +
                          "); DELETE FROM checksum; INSERT INTO checksum "
                          "VALUES(" +
                          std::to_string(static_cast<std::int64_t>(sum)) + "); COMMIT";
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
}

// Runs SQL on the file as another program would, with the sum of the game's marks to hand as
// fnv(text).
void execute(const fs::path& save, const char* sql) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
  sqlite3_create_function(
      database, "fnv", 1, SQLITE_UTF8, nullptr,
      [](sqlite3_context* context, int, sqlite3_value** values) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
        sqlite3_result_int64(context, fnv1a(text ? text : ""));
      },
      nullptr, nullptr);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
}

// A file of another program's, with a table of its own.
fs::path anotherProgramsFile(const fs::path& file) {
  execute(file, "CREATE TABLE notes(text); INSERT INTO notes VALUES('kept')");
  return file;
}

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

// The last good copy is renewed at each round won for the first time, from the save as written,
// so that a save damaged later costs no more than the play since; other writes leave it as it
// was at the start.
TEST(SavedStore, TheLastGoodCopyIsRenewedAtEachRoundWon) {
  struct Case {
    const char* key;
    bool isPointOfProgress;
  };
  for (const Case& one :
       {Case{"KD_Level_12_3", true}, Case{"KD_Level_Open", false}, Case{"KD_Level_12_x", false}}) {
    SCOPED_TRACE(one.key);
    const ScratchFolder folder;
    SavedValues atTheStart;
    {
      rig::Rig rig({.saveFolder = folder.path()});
      rig.launch();
      atTheStart = rig.store().values();
      rig.set("TotalCoin", 2);
      rig.set(one.key, 1);
      rig.set("TotalCoin", 3);
    }
    folder.write("save.sqlite", "damaged");
    rig::Rig rig({.saveFolder = folder.path()});
    rig.launch();
    EXPECT_EQ(rig.get("TotalCoin"), one.isPointOfProgress ? 2 : atTheStart["TotalCoin"]);
    EXPECT_EQ(rig.get(one.key), one.isPointOfProgress ? 1 : atTheStart[one.key]);
  }
}

TEST(SavedStore, AFailedWriteIsToldOnceWithItsReasonAndTriedAgain) {
  using namespace std::chrono_literals;
  const std::pair<std::function<std::shared_ptr<void>(const ScratchFolder&)>, std::string>
      causes[] = {
          {[](auto&) { return std::make_shared<FullDisk>(); },
           "save.sqlite: a limit on the size of files, set on the game, is reached"},
          {[](auto& folder) {
             return std::make_shared<OtherProgram>(folder.path() / "save.sqlite", 60s);
           },
           "cannot be saved just now: another program is using save.sqlite."},
          {[](auto&) { return std::make_shared<FailingOpen>("save.sqlite", EMFILE); },
           "cannot be saved in save.sqlite: too many open files."},
          // Where SQLite falls back on reading the file only.
          {[](auto&) {
             return std::make_shared<FailingOpen>("save.sqlite", EIO,
                                                  FailingOpen::Opening::ToWrite);
           },
           "cannot be saved in save.sqlite: input/output error."},
          {[](auto&) {
             return std::make_shared<FailingOpen>("save.sqlite", ENOSPC,
                                                  FailingOpen::Opening::ToWrite);
           },
           "cannot be saved in save.sqlite: the disk is full."},
          {[](auto&) { return std::make_shared<FailingFileSync>("save.sqlite", ENOSPC); },
           "cannot be saved in save.sqlite: the disk is full."},
          {[](auto&) { return std::make_shared<FailingFileSync>("save.sqlite-journal", ENOSPC); },
           "cannot be saved in save.sqlite: the disk is full."},
          // Its journal cannot be made for want of blocks or of file entries.
          // The journal kept emptied by the last write is removed first, as it can be between
          // writes, so that it has to be made again.
          {[](auto& folder) {
             std::filesystem::remove(folder.path() / "save.sqlite-journal");
             return std::make_shared<FailingOpen>("save.sqlite-journal", ENOSPC,
                                                  FailingOpen::Opening::ToMake);
           },
           "cannot be saved in save.sqlite: the disk is full."},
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
    // In the place of the failure, which is no longer true.
    EXPECT_EQ(messagesAbout(rig, "Your progress has been saved again."), 1);
    EXPECT_EQ(messagesAbout(rig, "cannot be saved"), 0);
    // Saved again since, a later failure is told again, and in the place of that.
    {
      const auto inForce = cause(folder);
      rig.set("TotalCoin", 7);
      rig.wait(0.1);
    }
    std::clog.clear();
    EXPECT_EQ(messagesAbout(rig, words), 1);
    EXPECT_EQ(messagesAbout(rig, "saved again"), 0);
  }
}

// A disk of its own, a quarter of a megabyte, which only root may mount.
class SmallDisk {
 public:
  explicit SmallDisk(const std::filesystem::path& at) : at_(at) {
    std::filesystem::create_directories(at);
    isMounted_ = mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k") == 0;
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (isMounted_) umount2(at_.c_str(), MNT_DETACH);
  }

  bool isMounted() const { return isMounted_; }
  // Leaves it two pages of room, less than a write of the save takes.
  void fill() const {
    const int filler = open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const std::string block(4096, 'x');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    ftruncate(filler, lseek(filler, 0, SEEK_CUR) - 2 * 4096);
    close(filler);
  }

 private:
  std::filesystem::path at_;
  bool isMounted_ = false;
};

// A disk that is full is told so, even where a limit on the size of files is set that the save is
// far from reaching.
TEST(SavedStore, AFullDiskIsToldAsFullWhateverLimitIsSet) {
  const ScratchFolder scratch;
  const SmallDisk disk(scratch.path() / "disk");
  if (!disk.isMounted()) GTEST_SKIP() << "a disk of its own takes root";
  rig::Rig rig({.saveFolder = scratch.path() / "disk" / "brackmoor"});
  rig.launch();
  disk.fill();
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit far{100'000'000, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &far);
  rig.set("TotalCoin", 5);
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_FALSE(rig.store().isCommitted());
  EXPECT_EQ(messagesAbout(rig, "cannot be saved in save.sqlite: the disk is full"), 1);
}

// Emptied by hand while the game runs: a file that holds nothing holds nobody's progress.
TEST(SavedStore, ASaveEmptiedAsTheGameRunsIsMadeWholeAgainAtTheNextWrite) {
  const ScratchFolder folder;
  rig::Rig rig({.saveFolder = folder.path()});
  rig.launch();
  rig.set("TotalCoin", 70);
  folder.write("save.sqlite", "");
  rig.set("TotalRuby", 4);
  EXPECT_EQ(readSaveFile(folder.path() / "save.sqlite"), rig.store().values());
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

// Only what was told of saving gives way to what is told of it later.
TEST(SavedStore, WhatIsToldOfSavingLeavesEveryOtherMessageOpen) {
  const ScratchFolder folder;
  rig::Rig rig({.saveFolder = folder.path()});
  rig.launch();
  engine::showMessageBox("Something else", "Other");
  {
    const FullDisk full;
    rig.set("TotalCoin", 5);
  }
  rig.set("TotalCoin", 6);
  EXPECT_EQ(messagesAbout(rig, "Something else"), 1);
  EXPECT_EQ(messagesAbout(rig, "saved again"), 1);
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
    EXPECT_EQ(messagesAbout(rig, isDamaged ? "cannot be set aside: its folder can only be read"
                                           : "save.sqlite: it can only be read"),
              1);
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
  // One that is there, but cannot be opened for want of a handle, is not one that cannot be made.
  const std::filesystem::path there = folder.path() / "there";
  std::filesystem::create_directory(there);
  const FailingOpen failing("there", EMFILE);
  EXPECT_THAT([&] { SavedStore{there}; },
              ThrowsMessage<engine::Fault>(
                  HasSubstr(there.string() + ", cannot be opened: too many open files.")));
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
  const std::string kNotTheGames =
      "save.sqlite, is not the game's: it holds tables that the game does not make, as another "
      "program's file does. It has been neither set aside nor replaced. Move it elsewhere, then "
      "start the game again.";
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
      {"another program's file",
       [&](auto& folder) { return remade(folder, [&] { anotherProgramsFile(save(folder)); }); },
       false, kNotTheGames},
      {"a save that another program has added a table to",
       [&](auto& folder) { return anotherProgramsFile(save(folder)), nullptr; }, false,
       kNotTheGames},
      {"damaged, with a last good copy that cannot be read",
       [&](auto& folder) {
         folder.write("save.sqlite", "rubbish");
         return chmod((folder.path() / "last-good.sqlite").c_str(), 0), nullptr;
       },
       true, "last-good.sqlite, cannot be read: permission is denied"},
  };
  std::string notRun;
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder folder;
    replaceSaveFile(save(folder), {{"TotalCoin", 888}});
    replaceSaveFile(folder.path() / "last-good.sqlite", {{"TotalCoin", 777}});
    const auto spoilt = one.spoil(folder);
    const auto before = snapshot(folder);
    {
      std::optional<AsNobody> nobody;
      if (one.isForNobody && !nobody.emplace(folder, 0700).isInForce) {
        notRun += std::string(notRun.empty() ? "" : ", ") + one.name;
        continue;
      }
      const auto start = std::chrono::steady_clock::now();
      EXPECT_THAT([&] { SavedStore(folder.path(), 300ms); },
                  ThrowsMessage<engine::Fault>(HasSubstr(one.words)));
      EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    }
    EXPECT_EQ(snapshot(folder), before);
  }
  if (!notRun.empty()) GTEST_SKIP() << "all ran but these, for want of another user: " << notRun;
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

int savedCoins(const fs::path& folder) {
  const std::optional<SavedValues> values = readSaveFile(folder / "save.sqlite");
  return values ? values->at("TotalCoin") : -1;
}

// Whatever becomes of the folder while a copy runs, at no moment do two copies write one save, and
// no copy puts its progress back over another's: it tells the player instead.
TEST(SavedStore, NoTwoCopiesWriteOneSaveWhateverBecomesOfItsFolder) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& folder)> change;
    enum { None, Running, Closed } second;  // A second copy started after the change.
    std::string told;                       // Where the first copy can no longer save.
    int coinsAtThePath;
  };
  const auto moveAway = [](const fs::path& folder) { rename(folder, folder.string() + " moved"); };
  const auto remove = [](const fs::path& folder) { fs::remove_all(folder); };
  const Case cases[] = {
      {"removed, a second copy running", remove, Case::Running,
       "Your saved game's folder was moved or removed, and another copy of the game uses it now.",
       999},
      {"moved away, a second copy running", moveAway, Case::Running,
       "another copy of the game uses it now. So as not to write over it, this copy saves nothing "
       "more.",
       999},
      {"removed, a second copy that ran and closed", remove, Case::Closed,
       "Your saved game's folder was moved or removed, and another saved game is in its place.",
       999},
      {"removed, no other copy", remove, Case::None, "", 5},
      {"moved away and back",
       [](const fs::path& folder) {
         rename(folder, folder.string() + " moved");
         rename(folder.string() + " moved", folder);
       },
       Case::None, "", 5},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder scratch;
    const fs::path folder = scratch.path() / "brackmoor";
    rig::Rig first({.saveFolder = folder});
    first.launch();
    first.set("TotalCoin", 1);
    one.change(folder);
    std::optional<SavedStore> second;
    if (one.second != Case::None) commit(second.emplace(folder), "TotalCoin", 999);
    if (one.second == Case::Closed) second.reset();

    first.set("TotalCoin", 5);
    first.set("TotalRuby", 6);
    EXPECT_EQ(first.store().isCommitted(), one.told.empty());
    EXPECT_EQ(savedCoins(folder), one.coinsAtThePath);
    EXPECT_EQ(messagesAbout(first, "this copy saves nothing more"), !one.told.empty());
    if (!one.told.empty()) {
      EXPECT_EQ(messagesAbout(first, one.told), 1);
    }
    // Whatever was moved away keeps what it held.
    if (fs::exists(folder.string() + " moved")) {
      EXPECT_EQ(savedCoins(folder.string() + " moved"), 1);
    }
  }
}

// Somewhere on another disk than the scratch folders, where the machine has one, as a player
// frees a disk; else beside them, where a copy made by a move is a new file all the same.
// Where there is none, the temporary folder serves, and a move to it is a move within one disk.
fs::path otherDisk() {
  struct stat scratch {};
  struct stat shared {};
  const bool isApart = stat(fs::temp_directory_path().c_str(), &scratch) == 0 &&
                       stat("/dev/shm", &shared) == 0 && scratch.st_dev != shared.st_dev &&
                       access("/dev/shm", W_OK) == 0;
  return isApart ? "/dev/shm" : fs::temp_directory_path();
}

// As another player's game leaves it: a save of its own, of that player's and for none else.
fs::path anotherPlayersSave(const fs::path& folder, int coins) {
  {
    SavedStore other(folder);
    commit(other, "TotalCoin", coins);
  }
  const fs::path save = folder / "save.sqlite";
  chown(save.c_str(), 65534, 65534);
  chmod(save.c_str(), 0600);
  return save;
}

// The save is known by the mark it carries, not by where it lies: what another program puts in
// its place as the game runs is never written over, and the game's own save is followed wherever
// the player moves it.
TEST(SavedStore, WhatStandsInTheSavesPlaceIsJudgedByWhatItIs) {
  struct Case {
    const char* name;
    // Returns the file that must hold what it held, or else the game's saved progress.
    std::function<fs::path(const fs::path& folder, const fs::path& elsewhere)> change;
    std::string told;  // Where this copy saves no more.
    // Where the change comes after the save was made anew, but not yet on the disk, or after a
    // new game's first save failed, so that this copy has yet to mark a save.
    enum class After { AWrite, AFailedWrite, AFailedFirstSave };
    After after = After::AWrite;
  };
  using After = Case::After;
  const auto save = [](const fs::path& folder) { return folder / "save.sqlite"; };
  const auto linkedTo = [&](const fs::path& folder, const fs::path& file) {
    fs::remove(save(folder));
    fs::create_symlink(file, save(folder));
    return file;
  };
  const auto moved = [](const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive);
    fs::remove_all(from);
    fs::create_symlink(to, from);
    return to;
  };
  const auto anotherSaveRenamedOver = [&](const fs::path& folder, const fs::path&) {
    fs::rename(anotherPlayersSave(folder.parent_path() / "other", 777), save(folder));
    return save(folder);
  };
  const auto anOlderReleasesSaveRenamedOver = [&](const fs::path& folder, const fs::path&) {
    replaceSaveFile(folder.parent_path() / "older.sqlite", {{"TotalCoin", 777}});
    fs::rename(folder.parent_path() / "older.sqlite", save(folder));
    return save(folder);
  };
  const Case cases[] = {
      {"another save renamed over it", anotherSaveRenamedOver,
       "Your saved game, save.sqlite, was changed as the game ran: another saved game is in its "
       "place. So as not to write over it, this copy saves nothing more."},
      {"another save renamed over it after a failed write", anotherSaveRenamedOver,
       "another saved game is in its place", After::AFailedWrite},
      {"a save from before marks renamed over a new game's", anOlderReleasesSaveRenamedOver,
       "another saved game is in its place", After::AFailedFirstSave},
      {"an older version's save renamed over it", anOlderReleasesSaveRenamedOver,
       "another saved game is in its place"},
      {"another program's file renamed over a new game's",
       [&](auto& folder, auto&) {
         fs::rename(anotherProgramsFile(folder.parent_path() / "notes.sqlite"), save(folder));
         return save(folder);
       },
       "another program's file is in its place", After::AFailedFirstSave},
      {"a link to an empty file in the place of a new game's",
       [&](auto& folder, auto& elsewhere) {
         std::ofstream{elsewhere / "empty"};
         return linkedTo(folder, elsewhere / "empty");
       },
       "a link to another file is in its place", After::AFailedFirstSave},
      {"a link to another player's save",
       [&](auto& folder, auto& elsewhere) {
         return linkedTo(folder, anotherPlayersSave(elsewhere / "other", 777));
       },
       "another saved game is in its place"},
      {"a link to an empty file",
       [&](auto& folder, auto& elsewhere) {
         std::ofstream{elsewhere / "empty"};
         return linkedTo(folder, elsewhere / "empty");
       },
       "a link to another file is in its place"},
      {"its folder moved to another disk, a link in its place",
       [&](auto& folder, auto& elsewhere) { return save(moved(folder, elsewhere / "moved")); }, ""},
      {"its save moved to another disk and linked back",
       [&](auto& folder, auto& elsewhere) {
         fs::copy_file(save(folder), elsewhere / "moved.sqlite");
         return linkedTo(folder, elsewhere / "moved.sqlite");
       },
       ""},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder scratch;
    const ScratchFolder elsewhere(otherDisk());
    const fs::path folder = scratch.path() / "brackmoor";
    rig::Rig rig({.saveFolder = folder});
    if (one.after == After::AFailedFirstSave) {
      const FailingFolderSync failing;
      rig.launch();
    } else {
      rig.launch();
      rig.set("TotalCoin", 1);
    }
    if (one.after == After::AFailedWrite) {
      fs::remove(save(folder));
      const FailingFolderSync failing;
      rig.set("TotalCoin", 2);
    }
    const fs::path kept = one.change(folder, elsewhere.path());
    const std::optional<SavedValues> before = readSaveFile(kept);
    const std::string bytes = ScratchFolder::bytesOf(kept);

    rig.set("TotalCoin", 5);
    rig.set("TotalRuby", 6);
    EXPECT_EQ(rig.store().isCommitted(), one.told.empty());
    EXPECT_EQ(messagesAbout(rig, "this copy saves nothing more"), !one.told.empty());
    if (one.told.empty()) {
      EXPECT_EQ(readSaveFile(kept), rig.store().values());
      continue;
    }
    EXPECT_EQ(messagesAbout(rig, one.told), 1);
    EXPECT_EQ(ScratchFolder::bytesOf(kept), bytes);
    EXPECT_EQ(readSaveFile(kept), before);
  }
}

// Once the game has closed, nothing can be shown: what was left to tell is logged, and a last
// commit that failed as what it loses, in the place of the word that the game would go on trying.
TEST(SavedStore, WhatALastCommitThatFailedLosesIsLoggedWhenTheGameCloses) {
  struct Case {
    const char* name;
    // In force for the last commit.
    std::function<std::shared_ptr<void>(const fs::path& folder)> cause;
    std::string why;  // Empty where the last commit is made.
  };
  const Case cases[] = {
      {"a full disk", [](auto&) { return std::make_shared<FullDisk>(); },
       "a limit on the size of files, set on the game, is reached"},
      {"another save in its place",
       [](auto& folder) {
         fs::rename(anotherPlayersSave(folder.parent_path() / "other", 777),
                    folder / "save.sqlite");
         return nullptr;
       },
       "your saved game, save.sqlite, was changed as the game ran: another saved game is in its "
       "place"},
      {"nothing in the way", [](auto&) { return nullptr; }, ""},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder scratch;
    const fs::path folder = scratch.path() / "brackmoor";
    std::ostringstream log;
    std::streambuf* const logWas = std::clog.rdbuf(log.rdbuf());
    {
      SavedStore store(folder);
      commit(store, "TotalCoin", 5);
      {
        const FullDisk full;
        commit(store, "TotalCoin", 6);
      }
      const auto inForce = one.cause(folder);
      commit(store, "TotalCoin", 7);
    }
    std::clog.rdbuf(logWas);
    std::clog.clear();
    const std::string logged = log.str();
    const std::string lost = folder.string() +
                             ": The game closed before your progress could be saved in "
                             "save.sqlite: " +
                             one.why + ". What was played since it was last saved is lost.\n";
    if (one.why.empty()) {
      EXPECT_THAT(logged, testing::HasSubstr("The game keeps it in memory and will go on trying"));
      EXPECT_THAT(logged, testing::EndsWith(": Your progress has been saved again.\n"));
      EXPECT_THAT(logged, testing::Not(testing::HasSubstr("The game closed before")));
    } else {
      EXPECT_THAT(logged, testing::EndsWith(lost));
      EXPECT_THAT(logged, testing::Not(testing::HasSubstr("will go on trying")));
      EXPECT_THAT(logged, testing::Not(testing::HasSubstr("this copy saves nothing more")));
    }
  }
}

// Only what this copy wrote last is its to write over. A copy of the save played on another
// machine and brought back, a backup put back, or the save written by the older release, which
// leaves the mark as it stood, is never written over, whatever its count: the game says what it
// found and saves no more.
TEST(SavedStore, NothingButItsOwnLastWriteIsWrittenOver) {
  struct Case {
    const char* name;
    // Done as the game runs, to the file at the save's path, which must then keep what it holds.
    std::function<void(rig::Rig& rig, const fs::path& save, const fs::path& elsewhere)> change;
    std::string told;
  };
  // Copied now, played there `there` times while this copy saves `here` times, and put back.
  const auto playedElsewhere = [](int here, int there) {
    return [=](rig::Rig& rig, const fs::path& save, const fs::path& elsewhere) {
      fs::create_directories(elsewhere / "copy");
      fs::copy_file(save, elsewhere / "copy" / "save.sqlite");
      for (int write = 0; write < here; ++write) rig.set("TotalCoin", 10 + write);
      {
        SavedStore copy(elsewhere / "copy");
        for (int write = 0; write < there; ++write) commit(copy, "TotalRuby", 999 - write);
      }
      fs::rename(elsewhere / "copy" / "save.sqlite", save);
    };
  };
  const Case cases[] = {
      {"a copy played elsewhere less often", playedElsewhere(5, 1),
       "an earlier copy of it, such as a backup or one played elsewhere, is in its place"},
      {"a copy played elsewhere as often", playedElsewhere(2, 2),
       "another copy of the game has saved in it since"},
      {"a copy played elsewhere more often", playedElsewhere(1, 3),
       "another copy of the game has saved in it since"},
      {"a backup put back",
       [](rig::Rig& rig, const fs::path& save, const fs::path& elsewhere) {
         fs::copy_file(save, elsewhere / "backup.sqlite");
         rig.set("TotalCoin", 20);
         fs::copy_file(elsewhere / "backup.sqlite", save, fs::copy_options::overwrite_existing);
       },
       "an earlier copy of it, such as a backup or one played elsewhere, is in its place"},
      {"the older release's writing",
       [](rig::Rig&, const fs::path& save, const fs::path&) {
         writeAsTheOlderReleaseDoes(save, "TotalRuby", 999);
       },
       "another program, such as an older release of the game, has written in it"},
      {"another program's file renamed over it",
       [](rig::Rig&, const fs::path& save, const fs::path& elsewhere) {
         fs::rename(anotherProgramsFile(elsewhere / "notes.sqlite"), save);
       },
       "another program's file is in its place"},
      {"a table of another program's added to it",
       [](rig::Rig&, const fs::path& save, const fs::path&) { anotherProgramsFile(save); },
       "another program has added tables of its own to it"},
      {"a table of another program's, named as SQLite names its own, added to it",
       [](rig::Rig&, const fs::path& save, const fs::path&) {
         execute(save, "CREATE TABLE SQLiteNotes(text)");
       },
       "another program has added tables of its own to it"},
      {"a trigger of another program's added to it, which would run in the game's writes",
       [](rig::Rig&, const fs::path& save, const fs::path&) {
         execute(save, "CREATE TRIGGER noted AFTER UPDATE ON entries BEGIN SELECT 1; END");
       },
       "another program has added tables of its own to it"},
      {"a trigger of another program's named as one of the game's tables",
       [](rig::Rig&, const fs::path& save, const fs::path&) {
         execute(save, "CREATE TRIGGER Mark AFTER UPDATE ON entries BEGIN SELECT 1; END");
       },
       "another program has added tables of its own to it"},
      {"its mark's table dropped",
       [](rig::Rig&, const fs::path& save, const fs::path&) { execute(save, "DROP TABLE mark"); },
       "the mark by which the game knows it has gone"},
      {"its mark's row deleted",
       [](rig::Rig&, const fs::path& save, const fs::path&) { execute(save, "DELETE FROM mark"); },
       "the mark by which the game knows it has gone"},
      {"its mark spoilt",
       [](rig::Rig&, const fs::path& save, const fs::path&) {
         execute(save, "UPDATE mark SET identity = 'x' || substr(identity, 2)");
       },
       "the mark by which the game knows it is spoilt"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder folder;
    const ScratchFolder elsewhere;
    const fs::path save = folder.path() / "save.sqlite";
    rig::Rig rig({.saveFolder = folder.path()});
    rig.launch();
    for (int write = 0; write < 5; ++write) rig.set("TotalCoin", write);
    one.change(rig, save, elsewhere.path());
    const std::string bytes = ScratchFolder::bytesOf(save);

    rig.set("TotalCoin", 30);
    EXPECT_FALSE(rig.store().isCommitted());
    EXPECT_EQ(messagesAbout(
                  rig, "Your saved game, save.sqlite, was changed as the game ran: " + one.told +
                           ". So as not to write over it, this copy saves nothing more. "
                           "To play on from what is there now, start the game again"),
              1);
    EXPECT_EQ(ScratchFolder::bytesOf(save), bytes);
  }
}

// A mark alone that is spoilt or absurd, with the progress and its checksum sound, costs none of
// the progress: the save keeps it all and is given a new mark.
TEST(SavedStore, ASpoiltOrAbsurdMarkAtTheStartCostsNoProgress) {
  // With its sum made again, so that only the count or its type is amiss.
  const auto counted = [](const char* writes) {
    return "UPDATE mark SET writes = " + std::string(writes) +
           "; UPDATE mark SET sum = fnv(identity || ' ' || writes || ' ' || writer)";
  };
  const std::pair<const char*, std::string> spoilings[] = {
      {"one character of its identity changed",
       "UPDATE mark SET identity = 'x' || substr(identity, 2)"},
      {"its count stored as text", counted("CAST(writes AS TEXT)")},
      {"its count spoilt", "UPDATE mark SET writes = 'many'"},
      {"its count one that cannot grow", counted("9223372036854775807")},
      {"its count one short of that", counted("9223372036854775806")},
      {"its row deleted", "DELETE FROM mark"},
  };
  for (const auto& [name, sql] : spoilings) {
    SCOPED_TRACE(name);
    const ScratchFolder folder;
    {
      rig::Rig earlier({.saveFolder = folder.path()});
      earlier.launch();
      earlier.set("TotalCoin", 888);
    }
    execute(folder.path() / "save.sqlite", sql.c_str());
    rig::Rig rig({.saveFolder = folder.path()});
    rig.launch();
    EXPECT_EQ(rig.get("TotalCoin"), 888);
    rig.set("TotalRuby", 5);
    rig.set("TotalRuby", 6);
    EXPECT_TRUE(rig.store().isCommitted());
    EXPECT_EQ(savedCoins(folder.path()), 888);
    EXPECT_FALSE(fs::exists(folder.path() / "damaged-1.sqlite"));
    EXPECT_EQ(messagesAbout(rig, "saved"), 0);
  }
}

// A copy that saves no more lets go of what stands in its save's place, so that the game whose
// save that is can start on it, and takes back its word that it would go on trying.
TEST(SavedStore, ACopyThatSavesNoMoreLetsGoOfTheFileAndTakesBackItsWord) {
  const ScratchFolder scratch;
  const ScratchFolder elsewhere;
  const fs::path folder = scratch.path() / "brackmoor";
  rig::Rig rig({.saveFolder = folder});
  rig.launch();
  rig.set("TotalCoin", 1);
  {
    const OtherProgram holding(folder / "save.sqlite", std::chrono::minutes(1));
    rig.set("TotalCoin", 2);
  }
  EXPECT_EQ(messagesAbout(rig, "will go on trying"), 1);
  const fs::path theirs = anotherPlayersSave(elsewhere.path() / "other", 777);
  fs::remove(folder / "save.sqlite");
  fs::create_symlink(theirs, folder / "save.sqlite");
  rig.set("TotalCoin", 3);
  EXPECT_EQ(messagesAbout(rig, "this copy saves nothing more"), 1);
  EXPECT_EQ(messagesAbout(rig, "will go on trying"), 0);
  EXPECT_NO_THROW(SavedStore{theirs.parent_path()});
}

// Its own folder, moved, whose save another program holds just then, is neither taken nor given
// up on: it is saved in once that program lets go.
TEST(SavedStore, AMovedFolderWhoseSaveIsBusyIsSavedInOnceItIsFree) {
  const ScratchFolder scratch;
  const ScratchFolder elsewhere(otherDisk());
  const fs::path folder = scratch.path() / "brackmoor";
  const fs::path moved = elsewhere.path() / "moved";
  rig::Rig rig({.saveFolder = folder});
  rig.launch();
  rig.set("TotalCoin", 1);
  fs::copy(folder, moved, fs::copy_options::recursive);
  fs::remove_all(folder);
  fs::create_symlink(moved, folder);
  {
    const OtherProgram other(moved / "save.sqlite", std::chrono::seconds(60));
    rig.set("TotalCoin", 5);
    EXPECT_FALSE(rig.store().isCommitted());
    EXPECT_EQ(messagesAbout(rig, "cannot be saved in save.sqlite: another program is using it"), 1);
  }
  rig.wait(0.1);
  rig.set("TotalCoin", 6);
  EXPECT_TRUE(rig.store().isCommitted());
  EXPECT_EQ(savedCoins(moved), 6);
  EXPECT_EQ(messagesAbout(rig, "this copy saves nothing more"), 0);
}

// A link is no last good copy, whoever's save it leads to: the game goes on as it would without
// one, says so, and leaves the link and what it leads to as they are.
TEST(SavedStore, ALinkForTheLastGoodCopyIsNeitherTakenNorReplaced) {
  struct Case {
    const char* save;
    std::function<void(const ScratchFolder&)> spoil;
    int coins;
    std::string told = "";
  };
  const Case cases[] = {
      {"sound", [](auto&) {}, 888},
      {"missing", [](auto& folder) { fs::remove(folder.path() / "save.sqlite"); }, 200,
       "no last good copy is kept. Your saved game is missing, so a new game begins."},
      {"damaged", [](auto& folder) { folder.write("save.sqlite", "rubbish"); }, 200,
       "There was no good copy, so a new game begins."},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.save);
    const ScratchFolder folder;
    const ScratchFolder elsewhere;
    {
      rig::Rig earlier({.saveFolder = folder.path()});
      earlier.launch();
      earlier.set("TotalCoin", 888);
    }
    const fs::path theirs = anotherPlayersSave(elsewhere.path(), 777);
    const fs::path lastGood = folder.path() / "last-good.sqlite";
    fs::remove(lastGood);
    fs::create_symlink(theirs, lastGood);
    one.spoil(folder);
    const std::string bytes = ScratchFolder::bytesOf(theirs);

    rig::Rig rig({.saveFolder = folder.path()});
    rig.launch();
    rig.set("TotalRuby", 5);
    EXPECT_EQ(rig.get("TotalCoin"), one.coins);
    EXPECT_TRUE(rig.store().isCommitted());
    EXPECT_EQ(messagesAbout(rig,
                            "The last good copy of your saved game, last-good.sqlite, is a "
                            "link, or a file with other names as well. It has been left as it is"),
              1);
    if (!one.told.empty()) {
      EXPECT_EQ(messagesAbout(rig, one.told), 1);
    }
    EXPECT_TRUE(fs::is_symlink(lastGood));
    EXPECT_EQ(ScratchFolder::bytesOf(theirs), bytes);
  }
}

// A new name is on the disk only once its folder is: until the folder's sync succeeds, nothing
// is taken for saved. Such a write may have been made all the same, even the first, which gives
// the save its mark, and the next write, finding this copy's own write in the file, saves on. A
// write in place makes no name, and needs no such sync.
TEST(SavedStore, AFolderThatCannotBeSyncedIsAFailedWriteToldAndTriedAgain) {
  using Which = FailingFolderSync::Which;
  struct Case {
    const char* name;
    Which failing;
    // Before the write that cannot be made durable, which is the next, or the start's own.
    std::function<void(std::optional<rig::Rig>&, const fs::path& folder)> before;
  };
  const auto played = [](std::optional<rig::Rig>& rig, const fs::path& folder) {
    rig.emplace(rig::Options{.saveFolder = folder});
    rig->launch();
    rig->set("TotalCoin", 5);
  };
  const Case cases[] = {
      {"the file made anew", Which::AfterTheDraftIsPutInPlace,
       [&](auto& rig, auto& folder) {
         played(rig, folder);
         fs::remove(folder / "save.sqlite");
       }},
      {"a new game's first save", Which::AfterTheDraftIsPutInPlace, [](auto&, auto&) {}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder folder;
    std::optional<rig::Rig> started;
    one.before(started, folder.path());
    {
      const FailingFolderSync failing(one.failing);
      if (started) {
        started->set("TotalCoin", 6);
      } else {
        started.emplace(rig::Options{.saveFolder = folder.path()});
        started->launch();
      }
      EXPECT_FALSE(started->store().isCommitted());
    }
    rig::Rig& rig = *started;
    // In the system's words, wherever the sync failed.
    EXPECT_EQ(messagesAbout(rig, "cannot be saved in save.sqlite: input/output error"), 1);
    rig.wait(0.1);
    rig.set("TotalCoin", 7);
    EXPECT_TRUE(rig.store().isCommitted());
    EXPECT_EQ(savedCoins(folder.path()), 7);
    EXPECT_EQ(messagesAbout(rig, "Your progress has been saved again."), 1);
  }
}

// SQLite's own opens and removals, in place of the system's while one lives: it cannot open a
// folder, as where the process has no file handles left, and each name that it removes is noted.
class SQLiteOpensNoFolder {
 public:
  SQLiteOpensNoFolder() {
    vfs()->xSetSystemCall(vfs(), "open", reinterpret_cast<sqlite3_syscall_ptr>(&refusingFolders));
    vfs()->xSetSystemCall(vfs(), "unlink", reinterpret_cast<sqlite3_syscall_ptr>(&noting));
  }
  SQLiteOpensNoFolder(const SQLiteOpensNoFolder&) = delete;
  SQLiteOpensNoFolder& operator=(const SQLiteOpensNoFolder&) = delete;
  ~SQLiteOpensNoFolder() {
    vfs()->xSetSystemCall(vfs(), "open", nullptr);
    vfs()->xSetSystemCall(vfs(), "unlink", nullptr);
  }

  static inline std::vector<std::string> removed;
  static inline int refusedFolders = 0;

 private:
  static sqlite3_vfs* vfs() { return sqlite3_vfs_find("unix"); }
  static int refusingFolders(const char* file, int flags, int mode) {
    struct stat status {};
    if (stat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
      ++refusedFolders;
      errno = EMFILE;
      return -1;
    }
    return open(file, flags | O_CLOEXEC, mode);
  }
  static int noting(const char* file) {
    removed.emplace_back(file);
    return unlink(file);
  }
};

// SQLite says nothing where it cannot open the folder to sync it after it removes a journal, so a
// write in place that rested on that would be taken for saved though a loss of power could bring
// the journal back and roll the write away. Its commit makes and removes no name, so it needs no
// sync of the folder: it is saved, and stays so, whatever becomes of the folder's syncs.
TEST(SavedStore, AWriteInPlaceRestsOnNoSyncOfItsFolder) {
  const ScratchFolder folder;
  SavedStore store(folder.path());
  commit(store, "TotalCoin", 1);  // Made anew.
  commit(store, "TotalCoin", 2);  // The first write in place.
  for (const bool isSyncFailing : {false, true}) {
    SCOPED_TRACE(isSyncFailing ? "its syncs failing" : "its folder unopened");
    SQLiteOpensNoFolder::removed.clear();
    {
      const SQLiteOpensNoFolder noFolder;
      std::optional<FailingFolderSync> failing;
      if (isSyncFailing) failing.emplace();
      commit(store, "TotalCoin", isSyncFailing ? 4 : 3);
    }
    EXPECT_TRUE(store.isCommitted());
    EXPECT_THAT(SQLiteOpensNoFolder::removed, testing::IsEmpty());
    EXPECT_EQ(savedCoins(folder.path()), isSyncFailing ? 4 : 3);
  }
}

// SQLite's writes to a save file in this process end it at the `cutAt`th, as a crash or a loss of
// power would: the first is of the file's first page, once its journal is whole on the disk.
void cutSQLitesWritesAt(int cutAt) {
  static int left = 0;
  left = cutAt;
  using Write = ssize_t (*)(int, const void*, size_t, off_t);
  static const Write system = pwrite;
  static const Write cutting = [](int handle, const void* bytes, size_t size, off_t at) {
    std::array<char, 4096> name{};
    const std::string link = "/proc/self/fd/" + std::to_string(handle);
    readlink(link.c_str(), name.data(), name.size() - 1);
    if (std::string_view(name.data()).ends_with(".sqlite") && --left == 0) _exit(0);
    return system(handle, bytes, size, at);
  };
  sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
  for (const char* call : {"pwrite", "pwrite64"}) {
    vfs->xSetSystemCall(vfs, call, reinterpret_cast<sqlite3_syscall_ptr>(cutting));
  }
}

// A write cut off by a crash leaves its journal, which SQLite would play into whatever file is put
// in the save's place before the next start, such as a backup, by a rename or by a copy into the
// same file. It is played only into the file that it was written for, as a release from before
// this one wrote it too; one of another file is set aside and told, and the file read as it is.
TEST(SavedStore, AJournalIsPlayedOnlyIntoTheFileItWasWrittenFor) {
  enum class Put { Nothing, Renamed, Copied };
  struct Case {
    const char* name;
    bool isAnOlderRelease;
    int cutAt;
    Put put;
  };
  const Case cases[] = {
      {"cut before the file is written", false, 1, Put::Nothing},
      {"cut once its first page is written", false, 2, Put::Nothing},
      {"an older release's write, cut once its first page is written", true, 2, Put::Nothing},
      {"a backup renamed into its place", false, 2, Put::Renamed},
      {"a backup copied into it", false, 2, Put::Copied},
      {"a backup copied into it before the file was written", false, 1, Put::Copied},
      {"a backup copied into it after an older release's write", true, 2, Put::Copied},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder folder;
    const fs::path save = folder.path() / "save.sqlite";
    const fs::path backup = folder.path() / "backup";
    {
      rig::Rig played({.saveFolder = folder.path()});
      played.launch();
      played.set("TotalCoin", 1);
      played.set("TotalRuby", 1);
      fs::copy_file(save, backup);
      played.set("TotalCoin", 2);
    }
    const pid_t child = fork();
    if (child == 0) {
      if (one.isAnOlderRelease) {
        cutSQLitesWritesAt(one.cutAt);
        writeAsTheOlderReleaseDoes(save, "TotalCoin", 99);
      } else {
        SavedStore store(folder.path());
        cutSQLitesWritesAt(one.cutAt);
        commit(store, "TotalCoin", 99);
      }
      _exit(1);
    }
    int status = 1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    ASSERT_GT(fs::file_size(folder.path() / "save.sqlite-journal"), 0);
    if (one.put == Put::Renamed) fs::rename(backup, save);
    if (one.put == Put::Copied) fs::copy_file(backup, save, fs::copy_options::overwrite_existing);

    rig::Rig rig({.saveFolder = folder.path()});
    rig.launch();
    const bool isPutBack = one.put != Put::Nothing;
    EXPECT_EQ(rig.store().readInt("TotalCoin"), isPutBack ? 1 : 2);
    EXPECT_EQ(rig.store().readInt("TotalRuby"), 1);
    EXPECT_EQ(messagesAbout(rig, "It has been set aside as unplayed-1.journal"), isPutBack);
    EXPECT_EQ(fs::exists(folder.path() / "unplayed-1.journal"), isPutBack);
    EXPECT_FALSE(fs::exists(folder.path() / "damaged-1.sqlite"));
  }
}

// A program that takes no lock, such as `cp`, copies a backup into the save's own file as a write
// in place is being made: once its pages are written and before the commit ends it. The write is
// never taken for saved: the file is judged as what it holds, and the backup is kept and told.
namespace {

// A copy made into the save by a program that takes no lock, as `cp` makes one, once, at one of
// the calls that SQLite's layer makes as it writes: into `copiedInto`, which is then emptied.
std::string backup;
fs::path copiedInto;
void copyTheBackupIn() {
  if (!copiedInto.empty()) {
    std::ofstream(std::exchange(copiedInto, {}), std::ios::binary | std::ios::trunc) << backup;
  }
}
bool isAJournal(int handle) {
  std::error_code unknown;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(handle), unknown)
      .string()
      .ends_with("-journal");
}

using Truncate = int (*)(int, off_t);
using Write = ssize_t (*)(int, const void*, size_t);
using WriteAt = ssize_t (*)(int, const void*, size_t, off_t);
Truncate systemTruncate;
Write systemWrite;
WriteAt systemWriteAt;
WriteAt systemWriteAt64;

// At the commit's end, the emptying of the journal, once the file's pages are written.
int truncating(int handle, off_t size) {
  copyTheBackupIn();
  return systemTruncate(handle, size);
}
// At the journal's first write, before any page of the file is.
ssize_t writing(int handle, const void* bytes, size_t size) {
  if (isAJournal(handle)) copyTheBackupIn();
  return systemWrite(handle, bytes, size);
}
ssize_t writingAt(int handle, const void* bytes, size_t size, off_t at) {
  if (isAJournal(handle)) copyTheBackupIn();
  return systemWriteAt(handle, bytes, size, at);
}
ssize_t writingAt64(int handle, const void* bytes, size_t size, off_t at) {
  if (isAJournal(handle)) copyTheBackupIn();
  return systemWriteAt64(handle, bytes, size, at);
}

}  // namespace

TEST(SavedStore, ABackupCopiedIntoTheSaveAsItIsWrittenIsKeptAndTold) {
  sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
  const auto call = [&](const char* name) { return vfs->xGetSystemCall(vfs, name); };
  systemTruncate = reinterpret_cast<Truncate>(call("ftruncate"));
  systemWrite = reinterpret_cast<Write>(call("write"));
  systemWriteAt = reinterpret_cast<WriteAt>(call("pwrite"));
  systemWriteAt64 = reinterpret_cast<WriteAt>(call("pwrite64"));
  const std::pair<const char*, std::vector<std::pair<const char*, sqlite3_syscall_ptr>>> moments[] =
      {{"at the commit's end", {{"ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(truncating)}}},
       {"as the journal is first written",
        {{"write", reinterpret_cast<sqlite3_syscall_ptr>(writing)},
         {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(writingAt)},
         {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(writingAt64)}}}};
  for (const auto& [moment, calls] : moments) {
    SCOPED_TRACE(moment);
    const ScratchFolder folder;
    const fs::path save = folder.path() / "save.sqlite";
    rig::Rig rig({.saveFolder = folder.path()});
    rig.launch();
    rig.set("TotalCoin", 1);
    backup = ScratchFolder::bytesOf(save);
    rig.set("TotalCoin", 2);

    copiedInto = save;
    for (const auto& [name, stand_in] : calls) {
      if (call(name)) vfs->xSetSystemCall(vfs, name, stand_in);
    }
    rig.set("TotalCoin", 3);
    for (const auto& [name, stand_in] : calls) {
      if (call(name)) vfs->xSetSystemCall(vfs, name, nullptr);
    }
    ASSERT_TRUE(copiedInto.empty());
    EXPECT_FALSE(rig.store().isCommitted());
    EXPECT_EQ(messagesAbout(rig, "an earlier copy of it, such as a backup"), 1);
    EXPECT_EQ(messagesAbout(rig, "this copy saves nothing more"), 1);
    EXPECT_EQ(ScratchFolder::bytesOf(save), backup);
  }
}

// One folder seen through two mounts that pass no locks between them, as two machines see a share
// that keeps none: both copies start, and the one that finds the other's writes saves no more.
TEST(SavedStore, OnAShareWithoutLocksNoCopyWritesOverAnothersProgress) {
  const ScratchFolder scratch;
  const fs::path share = scratch.path() / "share";
  fs::create_directory(share);
  const MirrorMount one(share, scratch.path() / "one");
  const MirrorMount two(share, scratch.path() / "two");
  if (!one.problem().empty()) GTEST_SKIP() << one.problem();
  rig::Rig first({.saveFolder = one.path() / "brackmoor"});
  first.launch();
  first.set("TotalRuby", 1);
  {
    SavedStore second(two.path() / "brackmoor");
    commit(second, "TotalRuby", 999);
    ASSERT_TRUE(second.isCommitted());
  }
  first.set("TotalRuby", 3);
  EXPECT_FALSE(first.store().isCommitted());
  EXPECT_EQ(messagesAbout(first,
                          "was changed as the game ran: another copy of the game has saved "
                          "in it since"),
            1);
  EXPECT_EQ(readSaveFile(share / "brackmoor" / "save.sqlite")->at("TotalRuby"), 999);
}

// Two copies on a share without locks, taking turns: neither writes over what the other saved,
// however often each has written, even where the second started from the last good copy after
// the save was removed on the server's side.
TEST(SavedStore, OnAShareWithoutLocksNeitherCopyWritesOverWhatTheOtherSaved) {
  enum class Second { OnTheSave, FromTheLastGoodCopy, AnOlderRelease };
  struct Case {
    const char* name;
    Second second;
  };
  for (const Case& one : {Case{"both on the save", Second::OnTheSave},
                          Case{"the second from the last good copy", Second::FromTheLastGoodCopy},
                          Case{"the older release on the other side", Second::AnOlderRelease}}) {
    SCOPED_TRACE(one.name);
    const ScratchFolder scratch;
    const fs::path share = scratch.path() / "share";
    fs::create_directory(share);
    const MirrorMount mountOne(share, scratch.path() / "one");
    const MirrorMount mountTwo(share, scratch.path() / "two");
    if (!mountOne.problem().empty()) GTEST_SKIP() << mountOne.problem();
    rig::Rig first({.saveFolder = mountOne.path() / "brackmoor"});
    first.launch();
    for (int write = 1; write <= 6; ++write) first.set("TotalCoin", write);
    const fs::path save = share / "brackmoor" / "save.sqlite";
    if (one.second == Second::AnOlderRelease) {
      writeAsTheOlderReleaseDoes(mountTwo.path() / "brackmoor" / "save.sqlite", "TotalRuby", 998);
      first.set("TotalCoin", 7);
      EXPECT_EQ(messagesAbout(first, "an older release of the game, has written in it"), 1);
      EXPECT_EQ(readSaveFile(save)->at("TotalRuby"), 998);
      continue;
    }
    if (one.second == Second::FromTheLastGoodCopy) fs::remove(save);
    SavedStore second(mountTwo.path() / "brackmoor");
    commit(second, "TotalRuby", 999);
    ASSERT_TRUE(second.isCommitted());

    first.set("TotalCoin", 7);
    EXPECT_FALSE(first.store().isCommitted());
    EXPECT_EQ(messagesAbout(first, "this copy saves nothing more"), 1);
    commit(second, "TotalRuby", 998);
    EXPECT_TRUE(second.isCommitted());
    EXPECT_EQ(readSaveFile(save)->at("TotalRuby"), 998);
  }
}

// Two copies on a share without locks, each saving as fast as it can: where one copy's write
// overlaps the other's saving, what the other saved meanwhile can be lost, and the other is told
// and saves no more; the copy that saves on keeps all that it saved. A copy that cannot start on
// the other's write has saved nothing.
TEST(SavedStore, OnAShareWithoutLocksOnlyWhatAWriteOverlapsIsLost) {
  const ScratchFolder scratch;
  const fs::path share = scratch.path() / "share";
  fs::create_directory(share);
  const MirrorMount mountOne(share, scratch.path() / "one");
  const MirrorMount mountTwo(share, scratch.path() / "two");
  if (!mountOne.problem().empty()) GTEST_SKIP() << mountOne.problem();
  {
    SavedStore start(mountOne.path() / "brackmoor");
    commit(start, "TotalCoin", 0);
  }
  constexpr int kWrites = 200;
  struct Copy {
    fs::path folder;
    const char* key;
    int acknowledged = 0;
    bool hasStopped = false;
    std::string notStarted;  // Why it did not start, where it did not.
  };
  std::array<Copy, 2> copies{Copy{mountOne.path() / "brackmoor", "TotalCoin"},
                             Copy{mountTwo.path() / "brackmoor", "TotalRuby"}};
  std::vector<std::thread> players;
  for (Copy& copy : copies) {
    players.emplace_back([&copy] {
      std::optional<SavedStore> started;
      try {
        started.emplace(copy.folder);
      } catch (const engine::Fault& fault) {
        copy.notStarted = fault.what();
        copy.hasStopped = true;
        return;
      }
      SavedStore& store = *started;
      for (int value = 1; value <= kWrites && !copy.hasStopped; ++value) {
        commit(store, copy.key, value);
        if (store.isCommitted()) copy.acknowledged = value;
        copy.hasStopped = store.lastFailure().kind == SaveOutcome::Kind::Lost;
      }
    });
  }
  for (std::thread& player : players) player.join();
  const SaveReading reading = inspectSaveFile(share / "brackmoor" / "save.sqlite", kWriteWait);
  // As the README says, two writes at the very same moment can spoil the file on such a share.
  if (reading.outcome.kind == SaveOutcome::Kind::Damaged) {
    GTEST_SKIP() << "two writes at the same moment spoilt the file, as they can on such a share";
  }
  ASSERT_TRUE(reading.outcome) << reading.outcome.reason;
  const std::optional<SavedValues> saved = reading.values;
  EXPECT_TRUE(copies[0].hasStopped || copies[1].hasStopped);
  for (const Copy& copy : copies) {
    SCOPED_TRACE(copy.key);
    // A start at the very moment the other saves can meet its write half made, and then says so
    // and does not start, as the README says.
    if (!copy.notStarted.empty()) {
      EXPECT_THAT(copy.notStarted, testing::StartsWith("Your saved game, " +
                                                       (copy.folder / "save.sqlite").string()));
      EXPECT_EQ(copy.acknowledged, 0);
    }
    const auto kept = saved->find(copy.key);
    const int value = kept == saved->end() ? 0 : kept->second;
    if (copy.hasStopped) {
      EXPECT_LE(value, copy.acknowledged + 1);
    } else {
      EXPECT_EQ(value, kWrites);
    }
  }
}

// A player moves the folder in two steps, the link to it taken away and made again: the game,
// finding its own folder at the path once more, knows it for its own and saves on in it.
// A write in the moment between, while the link leads nowhere, is told as what happened.
TEST(SavedStore, ItsOwnFolderTakenAwayAndPutBackIsStillItsOwn) {
  const ScratchFolder scratch;
  const fs::path real = scratch.path() / "real";
  const fs::path folder = scratch.path() / "brackmoor";
  fs::create_directory(real);
  fs::create_symlink(real, folder);
  rig::Rig rig({.saveFolder = folder});
  rig.launch();
  rig.set("TotalCoin", 1);
  {
    const MissingForOneLook missing(folder);
    rig.set("TotalCoin", 5);
    EXPECT_TRUE(missing.wasLookedAt());
  }
  EXPECT_TRUE(rig.store().isCommitted());
  EXPECT_EQ(savedCoins(folder), 5);

  fs::remove(folder);
  fs::create_symlink(scratch.path() / "on its way", folder);
  rig.set("TotalCoin", 6);
  EXPECT_FALSE(rig.store().isCommitted());
  EXPECT_EQ(messagesAbout(rig, "cannot be saved in save.sqlite: its folder was moved just now"), 1);
  fs::remove(folder);
  fs::create_symlink(real, folder);
  rig.set("TotalCoin", 7);
  EXPECT_TRUE(rig.store().isCommitted());
  EXPECT_EQ(savedCoins(real), 7);
  EXPECT_EQ(messagesAbout(rig, "saves nothing more"), 0);
}

// A save damaged as the game runs is set aside, but its new file cannot be made, as the disk is
// full. A backup copied over it then goes into the same file, which is no longer the damaged one:
// it is kept, and told.
TEST(SavedStore, ABackupCopiedOverADamagedSaveBeingSetAsideIsKeptAndTold) {
  const ScratchFolder folder;
  rig::Rig rig({.saveFolder = folder.path()});
  rig.launch();
  rig.set("TotalCoin", 1);
  const std::string backup = folder.read("save.sqlite");
  rig.set("TotalCoin", 2);
  folder.write("save.sqlite", "damaged as the game ran");
  {
    using Open = int (*)(const char*, int, int);
    static const Open system = [](const char* file, int flags, int mode) {
      return open(file, flags, mode);
    };
    static const Open full = [](const char* file, int flags, int mode) {
      if (std::string_view(file).ends_with(".new")) {
        errno = ENOSPC;
        return -1;
      }
      return system(file, flags, mode);
    };
    sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
    vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(full));
    rig.set("TotalCoin", 3);
    vfs->xSetSystemCall(vfs, "open", nullptr);
  }
  EXPECT_EQ(folder.read("damaged-1.sqlite"), "damaged as the game ran");
  EXPECT_EQ(messagesAbout(rig, "the disk is full"), 1);
  EXPECT_FALSE(rig.store().isCommitted());

  folder.write("save.sqlite", backup);
  rig.set("TotalCoin", 4);
  EXPECT_EQ(folder.read("save.sqlite"), backup);
  EXPECT_EQ(messagesAbout(rig, "an earlier copy of it, such as a backup"), 1);
  EXPECT_EQ(messagesAbout(rig, "this copy saves nothing more"), 1);
}

// The game's own loops that write a file take a write that takes nothing for a full disk: the
// frame goes on, and the player is told.
TEST(SavedStore, AWriteThatTakesNothingIsAFullDiskNotAFrozenGame) {
  const ScratchFolder folder;
  rig::Rig rig({.saveFolder = folder.path()});
  rig.launch();
  rig.set("TotalCoin", 1);
  folder.write("save.sqlite", "damaged as the game ran");
  {
    const WritesTakingNothing full;
    EXPECT_EQ(replaceFile(folder.path() / "window", "maximised 1\n"), ENOSPC);
    rig.set("TotalCoin", 2);
  }
  EXPECT_FALSE(fs::exists(folder.path() / "window"));
  EXPECT_FALSE(fs::exists(folder.path() / "damaged-1.sqlite"));
  EXPECT_EQ(messagesAbout(rig, "it is damaged and cannot be set aside: the disk is full"), 1);
  rig.set("TotalCoin", 3);
  EXPECT_TRUE(rig.store().isCommitted());
  EXPECT_EQ(savedCoins(folder.path()), 3);
}

// A folder on a network share removed on the server's side leaves a handle that the system can
// no longer answer for: the folder is made again at its path, and saved in.
TEST(SavedStore, AFolderWhoseHandleWentStaleIsMadeAgainAndSavedIn) {
  const ScratchFolder scratch;
  const fs::path share = scratch.path() / "share";
  fs::create_directory(share);
  const MirrorMount mount(share, scratch.path() / "mount");
  if (!mount.problem().empty()) GTEST_SKIP() << mount.problem();
  rig::Rig rig({.saveFolder = mount.path() / "brackmoor"});
  rig.launch();
  rig.set("TotalCoin", 5);
  fs::remove_all(share / "brackmoor");
  rig.set("TotalCoin", 6);
  EXPECT_TRUE(rig.store().isCommitted());
  EXPECT_EQ(savedCoins(share / "brackmoor"), 6);
  EXPECT_EQ(messagesAbout(rig, "saved"), 0);
}

// Shares whose file systems rename nothing in one step without replacing: one that keeps a file's
// attributes for a second, whose link count then lags the link and unlink that put the last good
// copy in place, and one without hard links too, as a disk formatted for another system. On both
// the game saves, starts again at once on its own last good copy, and falls back on it.
TEST(SavedStore, SavesOnASharesFileSystemThatRenamesNothingWithoutReplacing) {
  using Kind = MirrorMount::Kind;
  for (const Kind kind : {Kind::Cached, Kind::Fat}) {
    SCOPED_TRACE(kind == Kind::Cached ? "attributes cached" : "no hard links");
    const ScratchFolder scratch;
    const fs::path share = scratch.path() / "share";
    fs::create_directory(share);
    const MirrorMount mount(share, scratch.path() / "mount", kind);
    if (!mount.problem().empty()) GTEST_SKIP() << mount.problem();
    const fs::path folder = mount.path() / "brackmoor";
    // Each start well within the second that the attributes are kept.
    for (const int coins : {5, 6}) {
      SavedStore store(folder);
      commit(store, "TotalCoin", coins);
      EXPECT_TRUE(store.isCommitted());
    }
    EXPECT_EQ(savedCoins(share / "brackmoor"), 6);
    std::ofstream(share / "brackmoor" / "save.sqlite") << "damaged";
    EXPECT_EQ(SavedStore(folder).readInt("TotalCoin"), 5);
  }
}

// Folders whose saves are links to one file meet on that file, at the start or as a copy runs.
TEST(SavedStore, CopiesWhoseSavesLinkToOneFileMeetOnIt) {
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  const ScratchFolder scratch;
  const fs::path running = scratch.path() / "running";
  const SavedStore first(running);
  commit(const_cast<SavedStore&>(first), "TotalCoin", 777);
  const auto linked = [&](const char* name, const std::function<void(const fs::path&)>& link) {
    const fs::path folder = scratch.path() / name;
    fs::create_directories(folder);
    link(folder / "save.sqlite");
    return folder;
  };
  const fs::path save = running / "save.sqlite";
  for (const fs::path& folder :
       {linked("hard", [&](auto& at) { fs::create_hard_link(save, at); }),
        linked("symbolic", [&](auto& at) { fs::create_symlink(save, at); })}) {
    SCOPED_TRACE(folder.filename());
    EXPECT_THAT([&] { SavedStore{folder}; },
                ThrowsMessage<engine::Fault>(HasSubstr("Another copy of the game")));
  }

  // A tool puts a link to the running copy's save in the place of another copy's.
  const fs::path other = scratch.path() / "other";
  rig::Rig rig({.saveFolder = other});
  rig.launch();
  fs::remove(other / "save.sqlite");
  fs::create_hard_link(save, other / "save.sqlite");
  rig.set("TotalCoin", 5);
  EXPECT_FALSE(rig.store().isCommitted());
  EXPECT_EQ(messagesAbout(rig, "Another copy of the game uses save.sqlite now."), 1);
  EXPECT_EQ(savedCoins(running), 777);
}

// Each name beside the save is judged as what it is: a link is neither followed to write nor taken
// for the file it leads to, and nothing is made or written outside the folder.
TEST(SavedStore, LinksBesideTheSaveAreJudgedAsWhatTheyAre) {
  using testing::HasSubstr;
  struct Case {
    const char* name;
    const char* link;
    bool isToAFile;    // Else it leads nowhere.
    std::string told;  // Why the start stops, or else what the player is told.
  };
  const Case cases[] = {
      {"a journal that leads nowhere", "save.sqlite-journal", false,
       "cannot be read: its journal save.sqlite-journal is a link, not a file"},
      {"a journal that leads to a file", "save.sqlite-journal", true,
       "cannot be read: its journal save.sqlite-journal is a link, not a file"},
      {"a lock that leads nowhere", "lock", false, ""},
      {"a lock that leads to a file", "lock", true, ""},
      {"a damaged copy's name that leads nowhere", "damaged-1.sqlite", false,
       "has been set aside as damaged-2.sqlite"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder folder;
    const ScratchFolder outside;
    replaceSaveFile(folder.path() / "save.sqlite", {{"TotalCoin", 888}});
    replaceSaveFile(folder.path() / "last-good.sqlite", {{"TotalCoin", 777}});
    if (one.told.find("set aside") != std::string::npos) folder.write("save.sqlite", "rubbish");
    const fs::path target = outside.path() / "target";
    if (one.isToAFile) outside.write("target", "the player's own");
    fs::create_symlink(target, folder.path() / one.link);
    const auto before = snapshot(outside);
    if (one.told.starts_with("cannot be read")) {
      EXPECT_THAT([&] { SavedStore{folder.path()}; },
                  testing::ThrowsMessage<engine::Fault>(HasSubstr(one.told)));
    } else {
      rig::Rig rig({.saveFolder = folder.path()});
      rig.launch();
      rig.set("TotalRuby", 5);
      EXPECT_TRUE(rig.store().isCommitted());
      if (!one.told.empty()) {
        EXPECT_EQ(messagesAbout(rig, one.told), 1);
      }
    }
    EXPECT_EQ(snapshot(outside), before);
    EXPECT_TRUE(fs::is_symlink(folder.path() / one.link));
  }

  // A save that is itself a link has its journal beside the file that it leads to.
  const ScratchFolder folder;
  const ScratchFolder elsewhere;
  replaceSaveFile(elsewhere.path() / "kept.sqlite", {{"TotalCoin", 888}});
  fs::create_symlink(elsewhere.path() / "kept.sqlite", folder.path() / "save.sqlite");
  fs::create_symlink(elsewhere.path() / "nowhere", elsewhere.path() / "kept.sqlite-journal");
  EXPECT_THAT([&] { SavedStore{folder.path()}; },
              testing::ThrowsMessage<engine::Fault>(
                  HasSubstr("its journal kept.sqlite-journal is a link, not a file")));
}

// A link at the save's path whose file has gone, as a save moved to a disk that is not mounted
// leaves it: told as that link, with where it leads, and neither followed nor replaced.
TEST(SavedStore, ASaveThatLinksToNothingIsToldAsThatLink) {
  for (const bool isBeforeTheStart : {true, false}) {
    SCOPED_TRACE(isBeforeTheStart ? "at the start" : "in play");
    const ScratchFolder folder;
    const ScratchFolder elsewhere;
    const fs::path gone = elsewhere.path() / "gone.sqlite";
    std::optional<rig::Rig> rig;
    const auto start = [&] {
      rig.emplace(rig::Options{.saveFolder = folder.path()});
      rig->launch();
    };
    if (!isBeforeTheStart) start();
    fs::remove(folder.path() / "save.sqlite");
    fs::create_symlink(gone, folder.path() / "save.sqlite");
    if (isBeforeTheStart) start();
    rig->set("TotalCoin", 5);
    EXPECT_FALSE(rig->store().isCommitted());
    EXPECT_EQ(messagesAbout(*rig, "cannot be saved in save.sqlite: it is a link to " +
                                      gone.string() + ", which is not there"),
              1);
    EXPECT_TRUE(fs::is_symlink(folder.path() / "save.sqlite"));
    EXPECT_FALSE(fs::exists(gone));
  }
}

fs::path deepFolderIn(const ScratchFolder& scratch) {
  fs::path folder = scratch.path();
  while (folder.string().size() < 1500) folder /= std::string(200, 'd');
  return folder;
}

// Where the system counts the bytes of a path, a deep folder is reached by a short name.
TEST(SavedStore, SavesInAFolderWhosePathIsOfAnyLength) {
  const ScratchFolder scratch;
  const fs::path folder = deepFolderIn(scratch);
  for (const int coins : {5, 7}) {
    SavedStore store(folder);
    EXPECT_EQ(store.readInt("TotalCoin"), coins == 5 ? 0 : 5);
    commit(store, "TotalCoin", coins);
    EXPECT_TRUE(store.isCommitted()) << store.lastFailure().reason;
  }
  EXPECT_EQ(SavedStore(folder).readInt("TotalCoin"), 7);
}

TEST(SavedStore, WhereTheSystemHasNoShortNamesSaysThatTheFoldersPathIsTooLong) {
  const ScratchFolder scratch;
  const fs::path folder = deepFolderIn(scratch);
  constexpr int kNoHiding = 2;
  const pid_t child = fork();
  if (child == 0) {
    const bool isHidden = unshare(CLONE_NEWNS) == 0 &&
                          mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                          mount("tmpfs", "/proc", "tmpfs", 0, nullptr) == 0;
    if (!isHidden) _exit(kNoHiding);
    try {
      SavedStore{folder};
    } catch (const engine::Fault& fault) {
      _exit(std::string(fault.what()).ends_with("has too long a path for the game to save in.")
                ? 0
                : 1);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended on signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == kNoHiding)
    GTEST_SKIP() << "/proc cannot be hidden here, which takes root";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A save that this user may read but not write, or whose folder may not take its journal, would
// keep nothing of the play to come. Its last good copy, which cannot be kept either, is not told
// as if the progress itself were saved.
TEST(SavedStore, ASaveThatCannotBeWrittenIsToldBeforeAnyPlayAndLeftAsItIs) {
  struct Case {
    const char* name;
    std::function<void(const ScratchFolder& folder, const ScratchFolder& elsewhere)> make;
    mode_t folderMode;
    std::string told;
  };
  const auto save = [](const ScratchFolder& folder) { return folder.path() / "save.sqlite"; };
  const Case cases[] = {
      {"of mode 0444", [&](auto& folder, auto&) { chmod(save(folder).c_str(), 0444); }, 0700,
       "cannot be saved in save.sqlite: it can only be read"},
      {"a link to another user's file",
       [&](auto& folder, auto& elsewhere) {
         fs::rename(save(folder), save(elsewhere));
         chmod(elsewhere.path().c_str(), 0755);
         fs::create_symlink(save(elsewhere), save(folder));
       },
       0700, "cannot be saved in save.sqlite: it can only be read"},
      {"writable, in a folder of mode 0555",
       [&](auto& folder, auto&) { chmod(save(folder).c_str(), 0666); }, 0555,
       "cannot be saved in save.sqlite: its folder can only be read"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const ScratchFolder folder;
    const ScratchFolder elsewhere;
    replaceSaveFile(save(folder), {{"TotalCoin", 888}});
    replaceSaveFile(folder.path() / "last-good.sqlite", {{"TotalCoin", 777}});
    one.make(folder, elsewhere);
    const std::string before = folder.read("save.sqlite");
    rig::Rig rig;
    const AsNobody nobody(folder, one.folderMode);
    if (!nobody.isInForce) GTEST_SKIP() << "there is no other user to be";
    SavedStore store(folder.path());
    store.tellPlayer();
    EXPECT_EQ(store.readInt("TotalCoin"), 888);
    EXPECT_EQ(messagesAbout(rig, one.told), 1);
    commit(store, "TotalCoin", 5);
    store.tellPlayer();
    EXPECT_FALSE(store.isCommitted());
    EXPECT_EQ(messagesAbout(rig, "cannot be saved"), 1);
    EXPECT_EQ(messagesAbout(rig, "saved."), 0);
    EXPECT_EQ(folder.read("save.sqlite"), before);
  }
}

// A save that the system will not open to be written, though it may, is told in the system's words,
// as SQLite reads it all the same.
TEST(SavedStore, ASaveThatTheSystemWillNotOpenToWriteIsToldBeforeAnyPlayInItsWords) {
  const ScratchFolder folder;
  replaceSaveFile(folder.path() / "save.sqlite", {{"TotalCoin", 888}});
  rig::Rig rig;
  const FailingOpen failing("save.sqlite", EIO, FailingOpen::Opening::ToWrite);
  SavedStore store(folder.path());
  store.tellPlayer();
  EXPECT_EQ(store.readInt("TotalCoin"), 888);
  EXPECT_EQ(messagesAbout(rig, "cannot be saved in save.sqlite: input/output error."), 1);
}

// Flags that even root may not pass, as `chattr` sets them, on the save, its folder, an empty
// journal beside it, or the folder of the file that the save links to; set before the game starts
// or as it runs. A write in place keeps its journal, so a folder marked so keeps it out only where
// the journal has yet to be made, and one that may not have files replaced not at all.
TEST(SavedStore, WhatForbidsEveryWriteIsToldAsTheSystemHoldsIt) {
  enum class On { Folder, File, Journal, LinkedFolder };
  enum class InPlace { Refused, SavedInPlay, Saved };
  struct Case {
    const char* flag;
    On on;
    const char* told;
    InPlace inPlace = InPlace::Refused;
  };
  const Case cases[] = {
      {"+i", On::Folder, "its folder is marked as never to be changed", InPlace::SavedInPlay},
      {"+i", On::File, "it is marked as never to be changed"},
      {"+i", On::Journal, "its journal save.sqlite-journal is marked as never to be changed"},
      {"+i", On::LinkedFolder, "its folder is marked as never to be changed", InPlace::SavedInPlay},
      {"+a", On::Folder, "its folder is marked as one whose files may not be replaced",
       InPlace::Saved},
      {"+a", On::File, "it is marked as one that may only be added to"},
  };
  std::string notRun;
  for (const Case& one : cases) {
    for (const bool isBeforeTheStart : {true, false}) {
      const std::string name = std::string(one.flag) + " on " +
                               std::to_string(static_cast<int>(one.on)) +
                               (isBeforeTheStart ? ", at the start" : ", in play");
      SCOPED_TRACE(name);
      const ScratchFolder folder;
      const ScratchFolder linked;
      const fs::path save = one.on == On::LinkedFolder ? linked.path() / "kept.sqlite"
                                                       : folder.path() / "save.sqlite";
      replaceSaveFile(save, {{"TotalCoin", 5}});
      if (one.on == On::LinkedFolder) fs::create_symlink(save, folder.path() / "save.sqlite");
      const fs::path target = std::array<fs::path, 4>{
          folder.path(), save, save.string() + "-journal", linked.path()}[static_cast<int>(one.on)];
      const auto mark = [&](const char* flag) {
        return std::system(
            ("chattr " + std::string(flag) + " '" + target.string() + "' 2>/dev/null").c_str());
      };
      std::optional<rig::Rig> rig;
      if (!isBeforeTheStart) {
        rig.emplace(rig::Options{.saveFolder = folder.path()});
        rig->launch();
      }
      const std::optional<SavedValues> before = readSaveFile(save);
      if (one.on == On::Journal) std::ofstream{target};
      if (mark(one.flag) != 0) {
        notRun += (notRun.empty() ? "" : "; ") + name;
        continue;
      }
      if (isBeforeTheStart) {
        rig.emplace(rig::Options{.saveFolder = folder.path()});
        rig->launch();
      }
      rig->set("TotalCoin", 7);
      mark(("-" + std::string(one.flag + 1)).c_str());
      if (one.inPlace == InPlace::Saved ||
          (one.inPlace == InPlace::SavedInPlay && !isBeforeTheStart)) {
        EXPECT_TRUE(rig->store().isCommitted());
        EXPECT_EQ(readSaveFile(save)->at("TotalCoin"), 7);
        continue;
      }
      EXPECT_EQ(messagesAbout(*rig, std::string("cannot be saved in save.sqlite: ") + one.told), 1);
      EXPECT_EQ(messagesAbout(*rig, "saved."), 0);
      EXPECT_EQ(readSaveFile(save), before);
    }
  }
  if (!notRun.empty()) {
    GTEST_SKIP() << "all ran but these, as chattr takes root and a disk that keeps its flags: "
                 << notRun;
  }
}

}  // namespace
}  // namespace desktop
