// Shows a folder at another place through a file system of its own, in the foreground until it is
// killed or unmounted:
//
//   mirror_mount SOURCE MOUNTPOINT [cached|fat]
//
// Each call is made on the source as it came, and the errno of the source's answer is passed back.
// Nothing is cached, so that what is done in the source directly is seen through the mirror at
// once, as a client sees what its server did. `cached` keeps names and attributes for a second,
// numbers files by their names rather than as the source does, and refuses the flags of a rename,
// as a file system that mirrors a folder commonly does; `fat`
// refuses those flags and every hard link, as a disk's file system without them does. The mirror
// has no locks of its own: the kernel keeps those taken through one mount among that mount's users,
// so locks taken through two mirrors of one folder never meet, as on a network share that passes no
// locks.
#define FUSE_USE_VERSION 31
#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

namespace mirrored {
namespace {

int source = -1;
bool isCached = false;
bool hasLinks = true;

// The kernel names a file from the mount's root; the source is reached through its descriptor.
const char* inSource(const char* path) { return path[1] ? path + 1 : "."; }

int result(long returned) { return returned < 0 ? -errno : 0; }
int counted(ssize_t count) { return count < 0 ? -errno : static_cast<int>(count); }

int descriptor(const fuse_file_info* file) { return static_cast<int>(file->fh); }
DIR* listing(const fuse_file_info* file) { return reinterpret_cast<DIR*>(file->fh); }

void* init(fuse_conn_info*, fuse_config* config) {
  // Numbered by the library rather than the source, each name is a node of its own, whose
  // attributes another name's change leaves as they were cached.
  config->use_ino = !isCached;
  config->entry_timeout = config->negative_timeout = config->attr_timeout = 0;
  if (isCached) config->entry_timeout = config->attr_timeout = 1;
  return nullptr;
}

// fstat comes by the path, as the kernel passes a descriptor only on its own calls around reads
// and writes: so a descriptor on what was removed at the source fails, as a stale handle does. A
// file removed through the mirror while open is kept under a hidden name until it is closed, as a
// network client keeps it.
int getattr(const char* path, struct stat* status, fuse_file_info* file) {
  return result(file ? ::fstat(descriptor(file), status)
                     : ::fstatat(source, inSource(path), status, AT_SYMLINK_NOFOLLOW));
}

int readlink(const char* path, char* target, size_t size) {
  const ssize_t length = ::readlinkat(source, inSource(path), target, size - 1);
  if (length < 0) return -errno;
  target[length] = '\0';
  return 0;
}

int mknod(const char* path, mode_t mode, dev_t device) {
  return result(::mknodat(source, inSource(path), mode, device));
}
int mkdir(const char* path, mode_t mode) { return result(::mkdirat(source, inSource(path), mode)); }
int unlink(const char* path) { return result(::unlinkat(source, inSource(path), 0)); }
int rmdir(const char* path) { return result(::unlinkat(source, inSource(path), AT_REMOVEDIR)); }

int symlink(const char* target, const char* path) {
  return result(::symlinkat(target, source, inSource(path)));
}

// The source refuses the flags that it does not know, with EINVAL.
int rename(const char* from, const char* to, unsigned flags) {
  if (flags != 0 && (isCached || !hasLinks)) return -EINVAL;
  return result(::renameat2(source, inSource(from), source, inSource(to), flags));
}

int link(const char* from, const char* to) {
  if (!hasLinks) return -EPERM;
  return result(::linkat(source, inSource(from), source, inSource(to), 0));
}

int chmod(const char* path, mode_t mode, fuse_file_info* file) {
  return result(file ? ::fchmod(descriptor(file), mode)
                     : ::fchmodat(source, inSource(path), mode, 0));
}

int chown(const char* path, uid_t owner, gid_t group, fuse_file_info* file) {
  return result(file ? ::fchown(descriptor(file), owner, group)
                     : ::fchownat(source, inSource(path), owner, group, AT_SYMLINK_NOFOLLOW));
}

int truncate(const char* path, off_t size, fuse_file_info* file) {
  if (file) return result(::ftruncate(descriptor(file), size));
  const int opened = ::openat(source, inSource(path), O_WRONLY | O_CLOEXEC);
  if (opened < 0) return -errno;
  const int outcome = result(::ftruncate(opened, size));
  ::close(opened);
  return outcome;
}

int open(const char* path, fuse_file_info* file) {
  const int opened = ::openat(source, inSource(path), file->flags | O_CLOEXEC);
  file->fh = opened;
  return result(opened);
}

int read(const char*, char* bytes, size_t size, off_t offset, fuse_file_info* file) {
  return counted(::pread(descriptor(file), bytes, size, offset));
}

int write(const char*, const char* bytes, size_t size, off_t offset, fuse_file_info* file) {
  return counted(::pwrite(descriptor(file), bytes, size, offset));
}

int statfs(const char*, struct statvfs* usage) { return result(::fstatvfs(source, usage)); }

// Each close of a descriptor comes here, and may fail as the source's close does.
int flush(const char*, fuse_file_info* file) { return result(::close(::dup(descriptor(file)))); }

int release(const char*, fuse_file_info* file) {
  ::close(descriptor(file));
  return 0;
}

int fsync(const char*, int onlyData, fuse_file_info* file) {
  return result(onlyData ? ::fdatasync(descriptor(file)) : ::fsync(descriptor(file)));
}

int opendir(const char* path, fuse_file_info* file) {
  const int opened = ::openat(source, inSource(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opened < 0) return -errno;
  DIR* folder = ::fdopendir(opened);
  if (!folder) {
    const int error = errno;
    ::close(opened);
    return -error;
  }
  file->fh = reinterpret_cast<std::uintptr_t>(folder);
  return 0;
}

// The whole folder at once, which the library keeps until it is read again from the start.
int readdir(const char*, void* entries, fuse_fill_dir_t add, off_t, fuse_file_info* file,
            fuse_readdir_flags) {
  DIR* folder = listing(file);
  ::rewinddir(folder);
  errno = 0;
  while (const dirent* entry = ::readdir(folder)) {
    struct stat status {};
    status.st_ino = entry->d_ino;
    status.st_mode = DTTOIF(entry->d_type);
    if (add(entries, entry->d_name, &status, 0, fuse_fill_dir_flags{})) return -ENOMEM;
    errno = 0;
  }
  return -errno;
}

int releasedir(const char*, fuse_file_info* file) {
  ::closedir(listing(file));
  return 0;
}

int fsyncdir(const char*, int onlyData, fuse_file_info* file) {
  const int folder = ::dirfd(listing(file));
  return result(onlyData ? ::fdatasync(folder) : ::fsync(folder));
}

int access(const char* path, int mask) {
  return result(::faccessat(source, inSource(path), mask, 0));
}

int create(const char* path, mode_t mode, fuse_file_info* file) {
  const int opened = ::openat(source, inSource(path), file->flags | O_CREAT | O_CLOEXEC, mode);
  file->fh = opened;
  return result(opened);
}

int utimens(const char* path, const timespec times[2], fuse_file_info* file) {
  return result(file ? ::futimens(descriptor(file), times)
                     : ::utimensat(source, inSource(path), times, AT_SYMLINK_NOFOLLOW));
}

// Without lock and flock handlers, the kernel keeps the locks of the mount itself.
const fuse_operations kOperations = {
    .getattr = getattr,
    .readlink = readlink,
    .mknod = mknod,
    .mkdir = mkdir,
    .unlink = unlink,
    .rmdir = rmdir,
    .symlink = symlink,
    .rename = rename,
    .link = link,
    .chmod = chmod,
    .chown = chown,
    .truncate = truncate,
    .open = open,
    .read = read,
    .write = write,
    .statfs = statfs,
    .flush = flush,
    .release = release,
    .fsync = fsync,
    .opendir = opendir,
    .readdir = readdir,
    .releasedir = releasedir,
    .fsyncdir = fsyncdir,
    .init = init,
    .access = access,
    .create = create,
    .utimens = utimens,
};

}  // namespace
}  // namespace mirrored

int main(int argc, char** argv) {
  const std::string kind = argc == 4 ? argv[3] : "";
  if ((argc != 3 && argc != 4) || (argc == 4 && kind != "cached" && kind != "fat")) {
    std::fprintf(stderr, "usage: %s SOURCE MOUNTPOINT [cached|fat]\n", argv[0]);
    return 2;
  }
  mirrored::isCached = kind == "cached";
  mirrored::hasLinks = kind != "fat";
  mirrored::source = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (mirrored::source < 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::string foreground = "-f";
  std::string option = "-o";
  // Named in the mount table as fuse.mirror. The library complains of its own default number of
  // idle threads.
  std::string options = "subtype=mirror,max_idle_threads=8";
  char* arguments[] = {argv[0], argv[2], foreground.data(), option.data(), options.data()};
  return fuse_main(static_cast<int>(std::size(arguments)), arguments, &mirrored::kOperations,
                   nullptr);
}
