// The save's writer: frames that go on while the disk holds it up, the save's rule told across,
// and a close that waits for it.
#include "desktop/save/save_writer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <sstream>
#include <thread>

#include "committed_write.h"
#include "desktop/save/saved_files.h"
#include "failing_folder_sync.h"
#include "full_disk.h"
#include "held_syncs.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace desktop {
namespace {

// As the frames of a game do: each commits until the write is handed over, and the disk holds it.
void commitUntilHeld(SaveWriter& writer, std::string_view key, int value, const HeldSyncs& held) {
  commit(writer, key, value);
  while (!held.isHolding()) {
    std::this_thread::yield();
    writer.commit();
  }
}

SaveReading saveIn(const ScratchFolder& folder) {
  return inspectSaveFile(folder.path() / saved_files::kSave, kWriteWait);
}

// The frame hands its writes over and goes on while the disk holds the writer up; what comes
// meanwhile goes into one commit, the later of two values last, and reading is of memory.
TEST(SaveWriter, AFrameGoesOnWhileItsWriteIsHeldAndWhatComesMeanwhileIsJoined) {
  const ScratchFolder folder;
  SaveWriter writer(folder.path());
  {
    HeldSyncs held;
    commitUntilHeld(writer, "TotalCoin", 1, held);
    commit(writer, "TotalCoin", 2);
    commit(writer, "TotalRuby", 5);
    commit(writer, "TotalCoin", 3);
    EXPECT_TRUE(held.isHolding());
    EXPECT_FALSE(writer.isCommitted());
    EXPECT_EQ(writer.readInt("TotalCoin"), 3);
  }
  EXPECT_TRUE(writer.finish());
  writer.commit();
  EXPECT_TRUE(writer.isCommitted());
  const SaveReading save = saveIn(folder);
  ASSERT_TRUE(save.outcome) << save.outcome.reason;
  EXPECT_EQ(save.values, (SavedValues{{"TotalCoin", 3}, {"TotalRuby", 5}}));
  EXPECT_EQ(save.mark.mark.writes, 2);
}

// Closing ends only once the write held and all that was committed after it are on the disk.
TEST(SaveWriter, ClosingWaitsForTheWriterToFinishWhatItHolds) {
  const ScratchFolder folder;
  std::optional<SaveWriter> writer(std::in_place, folder.path());
  HeldSyncs held;
  commitUntilHeld(*writer, "TotalCoin", 1, held);
  commit(*writer, "TotalCoin", 2);
  std::atomic<bool> isClosing = false;
  const std::jthread disk([&] {
    isClosing.wait(false);
    held.letGo();
  });
  isClosing = true;
  isClosing.notify_one();
  writer.reset();
  const SaveReading save = saveIn(folder);
  ASSERT_TRUE(save.outcome) << save.outcome.reason;
  EXPECT_EQ(save.values.at("TotalCoin"), 2);
}

// What the save's rule finds on the writer's side is told on the frame's, once, and a write that
// failed is tried again at a later frame.
TEST(SaveWriter, WhatTheWriterFindsIsToldAtTheNextFrameOnce) {
  rig::Rig rig;
  rig.emptyScene();
  const ScratchFolder folder;
  SaveWriter writer(folder.path());
  const auto told = [&](std::string_view words) {
    writer.tellPlayer();
    return std::ranges::count_if(rig.shown(), [&](const rig::Shown& shown) {
      return shown.text.find(words) != std::string::npos;
    });
  };
  {
    const FailingFolderSync failing;
    commit(writer, "TotalCoin", 1);
    EXPECT_FALSE(writer.finish());
  }
  EXPECT_THAT(writer.lastFailure().reason, testing::HasSubstr("input/output error"));
  EXPECT_EQ(told("cannot be saved"), 1);
  EXPECT_EQ(told("cannot be saved"), 1);
  writer.commit();
  EXPECT_TRUE(writer.finish());
  EXPECT_EQ(told("saved again"), 1);
  EXPECT_EQ(told("cannot be saved"), 0);
  EXPECT_EQ(saveIn(folder).values.at("TotalCoin"), 1);
}

// Closed before its next frame, the game shows nothing more: what the writer found is logged, and
// its last commit, which failed, as the progress that the close loses.
TEST(SaveWriter, WhatIsLeftUntoldAtTheCloseIsLogged) {
  const ScratchFolder folder;
  std::ostringstream log;
  std::streambuf* const logWas = std::clog.rdbuf(log.rdbuf());
  {
    std::optional<FullDisk> full;  // Until the writer has finished.
    SaveWriter writer(folder.path());
    commit(writer, "TotalCoin", 1);
    EXPECT_TRUE(writer.finish());
    folder.write(std::string(saved_files::kSave), "no saved game");
    commit(writer, "TotalCoin", 2);
    EXPECT_TRUE(writer.finish());
    full.emplace();
    commit(writer, "TotalCoin", 3);
    EXPECT_FALSE(writer.finish());
  }
  std::clog.rdbuf(logWas);
  std::clog.clear();
  EXPECT_THAT(log.str(), testing::HasSubstr(": Your saved game was damaged as the game ran"));
  EXPECT_THAT(log.str(), testing::EndsWith(": The game closed before your progress could be saved "
                                           "in save.sqlite: a limit on the size of files, set on "
                                           "the game, is reached. What was played since it was "
                                           "last saved is lost.\n"));
  EXPECT_THAT(log.str(), testing::Not(testing::HasSubstr("will go on trying")));
}

// The driver's `set` answers only once its write is on the disk, however long the disk takes.
TEST(SaveWriter, TheRigsSetAnswersOnceTheWriteIsDurable) {
  const ScratchFolder folder;
  rig::Rig rig({.saveFolder = folder.path()});
  HeldSyncs held;
  std::atomic<bool> isLetGo = false;
  const std::jthread disk([&] {
    held.waitForOne();
    isLetGo = true;
    held.letGo();
  });
  rig.set("TotalCoin", 77);
  EXPECT_TRUE(isLetGo);
  EXPECT_TRUE(rig.isSaved());
  EXPECT_EQ(saveIn(folder).values.at("TotalCoin"), 77);
}

}  // namespace
}  // namespace desktop
