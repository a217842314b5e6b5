// A folder shown at another place through a file system of the test's own, as a network share
// shows a server's folder to a client; what the test does in the source folder directly stands for
// what another machine did on the server. Two mirrors of one folder are two machines on a share
// that passes no locks: a lock taken through one never meets one taken through the other, though
// within one mirror locks meet as on a local disk. A folder removed in the source is gone through
// the mirror at once, and a descriptor held on it there fails as a stale handle does, until a
// folder of that name is made again through the mirror: the descriptor then sees the new one. Only
// the user who mounts it, root, may go through a mirror.
#pragma once

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "ended_process.h"

class MirrorMount {
 public:
  // As it mirrors: nothing cached, or as `mirror_mount` tells of its kinds `cached` and `fat`.
  enum class Kind { Plain, Cached, Fat };

  // Shows `source` at `mountPoint`, which is made if it is missing, until the mirror is destroyed.
  MirrorMount(const std::filesystem::path& source, std::filesystem::path mountPoint,
              Kind kind = Kind::Plain)
      : path_(std::move(mountPoint)), kind_(kind) {
    if (geteuid() != 0) {
      problem_ = "mounting a file system of the test's own takes root";
    } else if (::access("/dev/fuse", R_OK | W_OK) != 0) {
      problem_ = "there is no /dev/fuse to mount a file system of the test's own through";
    } else if (::access(MIRROR_MOUNT_PROGRAM, X_OK) != 0) {
      problem_ = "the program " MIRROR_MOUNT_PROGRAM " is missing";
    } else {
      std::filesystem::create_directories(path_);
      start(source);
    }
  }
  MirrorMount(const MirrorMount&) = delete;
  MirrorMount& operator=(const MirrorMount&) = delete;
  ~MirrorMount() {
    if (program_ <= 0) return;
    // Detached at once, though descriptors are still open on it, so that nothing reaches the
    // source through it any more; the killed program's end fails what those still try.
    umount2(path_.c_str(), MNT_DETACH);
    stop();
  }

  // Empty, or why the mirror cannot be made here.
  const std::string& problem() const { return problem_; }
  // The mount point.
  const std::filesystem::path& path() const { return path_; }

 private:
  static constexpr auto kPatience = std::chrono::seconds(10);

  void start(const std::filesystem::path& source) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (program_ = fork()) < 0) {
      problem_ = "cannot start a process";
      return;
    }
    if (program_ == 0) {
      // Should the tests die, the program still unmounts, rather than leave a dead mount.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      dup2(ends[1], STDERR_FILENO);
      const char* kind = kind_ == Kind::Cached ? "cached" : kind_ == Kind::Fat ? "fat" : nullptr;
      execl(MIRROR_MOUNT_PROGRAM, MIRROR_MOUNT_PROGRAM, source.c_str(), path_.c_str(), kind,
            nullptr);
      _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!isMounted()) {
      if (waitpid(program_, nullptr, WNOHANG) == program_) {
        program_ = 0;
        problem_ = "the mirror was not mounted: " + everythingIn(ends[0]);
        break;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        umount2(path_.c_str(), MNT_DETACH);
        stop();
        problem_ = "the mirror was not mounted in " + std::to_string(kPatience.count()) + " s";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // What the program says later is lost: it ignores a broken pipe, as the library sets it to.
    close(ends[0]);
  }

  // Once the program serves the mount, statfs there is answered through it.
  bool isMounted() const {
    struct statfs usage {};
    return statfs(path_.c_str(), &usage) == 0 && usage.f_type == FUSE_SUPER_MAGIC;
  }

  void stop() {
    endProcess(program_, SIGKILL);
    program_ = 0;
  }

  static std::string everythingIn(int pipe) {
    std::string said;
    char bytes[256];
    for (ssize_t count; (count = read(pipe, bytes, sizeof bytes)) > 0;) said.append(bytes, count);
    while (!said.empty() && said.back() == '\n') said.pop_back();
    return said;
  }

  std::filesystem::path path_;
  Kind kind_;
  pid_t program_ = 0;
  std::string problem_;
};
