// What the save's tests take a mirror for: two mirrors of a folder as two machines on a share that
// passes no locks, and a folder removed on the server's side under a client that holds it.
#include "mirror_mount.h"

#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "scratch_folder.h"

namespace {

class Opened {
 public:
  Opened(const std::filesystem::path& path, int flags) : descriptor_(open(path.c_str(), flags)) {}
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  ~Opened() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

int lockWhole(int descriptor) {
  struct flock whole {
    .l_type = F_WRLCK, .l_whence = SEEK_SET
  };
  return fcntl(descriptor, F_SETLK, &whole);
}
int lockByFlock(int descriptor) { return flock(descriptor, LOCK_EX | LOCK_NB); }

// The errno of the lock tried from another process, or 0 where it is granted: a process's own
// POSIX locks never stand in its way.
int refusalInAnotherProcess(int (*lock)(int), int descriptor) {
  const pid_t other = fork();
  if (other == 0) _exit(lock(descriptor) == 0 ? 0 : errno);
  int status = 0;
  waitpid(other, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct LockKind {
  const char* name;
  int (*lock)(int);
};

constexpr LockKind kLockKinds[] = {{"fcntl", lockWhole}, {"flock", lockByFlock}};

TEST(MirrorMount, PassesNoLocksToAnotherMirrorOfTheSameFolder) {
  const ScratchFolder scratch;
  std::filesystem::create_directory(scratch.path() / "source");
  scratch.write("source/save", "");
  const MirrorMount one(scratch.path() / "source", scratch.path() / "one");
  const MirrorMount other(scratch.path() / "source", scratch.path() / "other");
  if (!one.problem().empty()) GTEST_SKIP() << one.problem();
  ASSERT_EQ(other.problem(), "");
  for (const auto& kind : kLockKinds) {
    SCOPED_TRACE(kind.name);
    const Opened holder(one.path() / "save", O_RDWR | O_CLOEXEC);
    const Opened sameMirror(one.path() / "save", O_RDWR | O_CLOEXEC);
    const Opened otherMirror(other.path() / "save", O_RDWR | O_CLOEXEC);
    ASSERT_EQ(kind.lock(holder.descriptor()), 0) << strerror(errno);
    EXPECT_EQ(refusalInAnotherProcess(kind.lock, sameMirror.descriptor()), EWOULDBLOCK);
    EXPECT_EQ(refusalInAnotherProcess(kind.lock, otherMirror.descriptor()), 0);
  }
}

TEST(MirrorMount, LetsAFolderRemovedAtTheSourceGoStaleAndBeMadeAgain) {
  const ScratchFolder scratch;
  std::filesystem::create_directories(scratch.path() / "source" / "saves");
  const MirrorMount mirror(scratch.path() / "source", scratch.path() / "mirror");
  if (!mirror.problem().empty()) GTEST_SKIP() << mirror.problem();
  const Opened held(mirror.path() / "saves", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held.descriptor(), 0) << strerror(errno);

  std::filesystem::remove(scratch.path() / "source" / "saves");
  struct stat status {};
  const int found = fstat(held.descriptor(), &status);
  const int error = errno;
  EXPECT_EQ(found, -1);
  EXPECT_THAT(error, testing::AnyOf(ENOENT, ESTALE));
  EXPECT_FALSE(std::filesystem::exists(mirror.path() / "saves"));

  EXPECT_EQ(mkdir((mirror.path() / "saves").c_str(), 0700), 0) << strerror(errno);
  EXPECT_TRUE(std::filesystem::is_directory(scratch.path() / "source" / "saves"));
}

}  // namespace
