// A disk that fails a moment after a write, as a dying disk or a pulled cable does: all that the
// disk was not made to keep is lost. Here it is an ext4 file system of the test's own on a loop
// device, made to fail by aborting its journal.
#include <gmock/gmock.h>
#include <unistd.h>

#include "desktop/program/window_place.h"
#include "desktop/save/saved_store.h"
#include "scratch_folder.h"

namespace desktop {
namespace {

class LoopDisk {
 public:
  explicit LoopDisk(const ScratchFolder& scratch)
      : image_(scratch.path() / "disk.img"), mounted_(scratch.path() / "disk") {
    if (geteuid() != 0) {
      problem_ = "mounting a disk takes root";
      return;
    }
    std::filesystem::create_directory(mounted_);
    if (!run("truncate -s 32M '" + image_.string() + "'") ||
        !run("mkfs.ext4 -q -F '" + image_.string() + "'") || !mount()) {
      problem_ = "no ext4 file system can be made and mounted on a loop device here";
    }
  }
  LoopDisk(const LoopDisk&) = delete;
  LoopDisk& operator=(const LoopDisk&) = delete;
  ~LoopDisk() {
    if (isMounted_) unmount();
  }

  const std::string& problem() const { return problem_; }
  std::filesystem::path folder() const { return mounted_ / "brackmoor"; }

  // From now on nothing more reaches the disk; what it had not kept is gone at the next mount.
  void fail() { run("mount -o remount,abort '" + mounted_.string() + "'"); }
  void mountAgain() {
    unmount();
    ASSERT_TRUE(mount());
  }

 private:
  static bool run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
  }
  bool mount() {
    return isMounted_ = run("mount -o loop '" + image_.string() + "' '" + mounted_.string() + "'");
  }
  void unmount() { isMounted_ = !run("umount '" + mounted_.string() + "'"); }

  std::filesystem::path image_;
  std::filesystem::path mounted_;
  bool isMounted_ = false;
  std::string problem_;
};

TEST(FailingDisk, KeepsWhatWasAcknowledgedAsSaved) {
  constexpr int kTries = 3;
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    SCOPED_TRACE(attempt);
    const ScratchFolder scratch;
    LoopDisk disk(scratch);
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    {
      SavedStore store(disk.folder());
      for (const int coins : {1000, 2000}) {
        store.writeInt("TotalCoin", coins);
        store.flush();
        store.commit();
        ASSERT_TRUE(store.isCommitted()) << store.lastFailure().reason;
      }
      disk.fail();
    }
    disk.mountAgain();
    EXPECT_EQ(SavedStore(disk.folder()).readInt("TotalCoin"), 2000);
  }
}

// The place is written as the game closes, which a loss of power may follow at once.
TEST(FailingDisk, KeepsTheWindowsPlaceWrittenAtTheClose) {
  const ScratchFolder scratch;
  LoopDisk disk(scratch);
  if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
  const std::filesystem::path file = disk.folder() / "window";
  writeWindowPlace(file, {.width = 800, .height = 600});
  writeWindowPlace(file, {.width = 1000, .height = 700, .isMaximised = true});
  disk.fail();
  disk.mountAgain();
  const std::optional<WindowPlace> place = readWindowPlace(file);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->width, 1000);
  EXPECT_TRUE(place->isMaximised);
}

}  // namespace
}  // namespace desktop
