#include "desktop/saved_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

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

// No folder is read-only to root, who therefore becomes nobody for the while.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const ScratchFolder& folder) : folder_(folder.path()) {
    constexpr uid_t kNobody = 65534;
    chmod(folder_.c_str(), 0555);
    isInForce = geteuid() != 0 || seteuid(kNobody) == 0;
  }
  ~ReadOnlyFolder() {
    EXPECT_EQ(seteuid(getuid()), 0);
    chmod(folder_.c_str(), 0700);
  }

  bool isInForce;

 private:
  std::filesystem::path folder_;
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

TEST(SavedStore, AFailedWriteIsToldOnceAndTriedAgain) {
  const ScratchFolder folder;
  rig::Rig rig({.saveFolder = folder.path()});
  rig.launch();
  {
    const FullDisk full;
    rig.set("TotalCoin", 5);
    rig.set("TotalRuby", 6);
    rig.wait(0.1);
  }
  std::clog.clear();
  EXPECT_EQ(messagesAbout(rig, "cannot be saved"), 1);
  EXPECT_EQ(readSaveFile(folder.path() / "save.sqlite")->at("TotalCoin"), 200);
  rig.wait(0.1);
  EXPECT_THAT(
      *readSaveFile(folder.path() / "save.sqlite"),
      testing::IsSupersetOf({testing::Pair("TotalCoin", 5), testing::Pair("TotalRuby", 6)}));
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
      const ReadOnlyFolder readOnly(folder);
      if (!readOnly.isInForce) GTEST_SKIP() << "there is no other user to be";
      commit(store.emplace(folder.path()), "TotalRuby", 5);
    }
    EXPECT_EQ(folder.read("save.sqlite"), before);
    rig::Rig rig;
    store->tellPlayer();
    EXPECT_EQ(messagesAbout(rig, "cannot be saved"), 1);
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

}  // namespace
}  // namespace desktop
