// The system's files, as the save asks them: what stands at a name, and opening, locking, copying,
// renaming and removing. Together with durable_files.h and file_identity.h it is the one seam
// beneath which every call of the save's to the system lives; the save's file, its format and the
// rules of whose the file is decide above it, and never ask the system themselves.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "desktop/system/handle.h"

namespace desktop::files {

namespace fs = std::filesystem;

// What a name stands for, its last part not followed. Where other names count, a file that has
// them is a link too: what it holds is not one folder's alone.
enum class Entry { None, File, Link, Other };
enum class Names { Count, One };
Entry entryAt(const fs::path& name, Names names = Names::Count);
// Whether the file that `status` tells of, at the name, not followed, has names other than that.
bool hasOtherNames(const fs::path& name, const struct stat& status);

// 0 where the name leads to a file, the system's error number where it leads nowhere, and
// ENODEV where it leads to something else: a folder, a pipe, a device.
int fileAt(const fs::path& name);
// Whether anything stands at the name, followed; `error` is set where the system will not say.
bool isThere(const fs::path& name, std::error_code& error);

// The file that a name leads to, each link in its last part followed, as SQLite takes a link that
// is the file itself. Where a link leads in a circle, `error` says so.
std::string followLinks(const char* file, std::error_code& error);

// A folder, made where it is missing; readable where it can be, else only a name for it.
struct OpenFolder {
  Handle handle;
  int error = 0;          // Where it could neither be made nor opened.
  bool isUnmade = false;  // Whether it was the making that failed.
  int unreadable = 0;     // Why it could not be opened to be read, where it could not.
};
OpenFolder openFolder(const fs::path& folder);
// A handle, or the system's error number where none could be opened.
struct Opened {
  Handle handle;
  int error = 0;
};
// To be written, and made where it is missing, or only to be read.
enum class Access { Write, Read };
// A name in an open folder, never followed where it is a link (ELOOP), and never waited on.
Opened openIn(int folder, const char* name, Access access);
// A file, to be read and never waited on; an invalid handle where it is not a file.
Handle openFileToLock(const fs::path& file);
Handle duplicate(int handle);
// Up to `size` bytes from `offset`, fewer where the file ends first; nothing where the system
// refuses the read.
std::optional<std::string> readAt(int handle, std::uint64_t offset, std::size_t size);
// Nothing where the system will not say.
std::optional<std::uint64_t> sizeOf(int handle);
// Takes a lock on the bytes from `start`, `length` long, that other readers may share and that
// keeps every writer out, of the process's locks of that kind: 0, EAGAIN where another process
// holds them for writing, or the system's error number. It goes with every handle of the process
// on that file, at the first to be closed.
int shareBytes(int handle, off_t start, off_t length);
// 0 where the file can be opened to be written, else the system's error number. Never to be asked
// while SQLite holds a lock on the file, as closing any handle on it lets go of SQLite's locks.
int refusalToWrite(const fs::path& file);
// 0 where a file can be made at the name, or where one stands there, else the system's error
// number. What it made to learn that, it removes.
int refusalToMake(const fs::path& file);
// Takes the lock that keeps every other holder out: 0, EWOULDBLOCK where another holds it, or the
// system's error number.
int lockAlone(int handle);

// A copy of the file under a new name, written whole or not at all. The error number where the
// copy could not be made.
int copyFile(const fs::path& from, const fs::path& to);
// Removes a file, a link or nothing at all.
void removeFile(const fs::path& file);

// Whether a limit on the size of files is set that one of the files has come within `margin` of.
bool isNearSizeLimit(std::span<const fs::path> files, off_t margin);

// Bytes that no other machine will ever draw, for identities.
void fillRandomly(std::span<unsigned char> bytes);

}  // namespace desktop::files
