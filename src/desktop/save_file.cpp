#include "desktop/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Kind = SaveOutcome::Kind;
using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// SQLite's own layer for this system, but for the names of files. It would follow every link in a
// name, and so turn the short name of a held folder back into a path that may be longer than it
// takes, or into one that has since gone. Only a link that is the file itself is followed, as
// SQLite then opens it without following links, and puts its journal beside the file it leads to.
std::string asNamed(const char* file, std::error_code& error) {
  constexpr int kMostLinks = 40;
  std::string whole = file[0] == '/' ? file : fs::absolute(file, error).string();
  for (int links = 0; links < kMostLinks; ++links) {
    std::array<char, 4096> target{};
    const ssize_t length = readlink(whole.c_str(), target.data(), target.size());
    if (length <= 0 || length == std::ssize(target)) return whole;
    const std::string to(target.data(), static_cast<std::size_t>(length));
    whole = to[0] == '/' ? to : (fs::path(whole).parent_path() / to).string();
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return whole;
}

const char* filesAsNamed() {
  static const char* const name = [] {
    static sqlite3_vfs named = *sqlite3_vfs_find("unix");
    named.zName = "brackmoor-as-named";
    named.xFullPathname = [](sqlite3_vfs*, const char* file, int room, char* full) {
      std::error_code error;
      const std::string whole = asNamed(file, error);
      if (error || std::ssize(whole) >= room) return SQLITE_CANTOPEN;
      std::memcpy(full, whole.c_str(), whole.size() + 1);
      return SQLITE_OK;
    };
    sqlite3_vfs_register(&named, 0);
    return named.zName;
  }();
  return name;
}

// A handle can stand for a file that could not be opened, so that its error can still be read.
Database open(const fs::path& file, int flags, std::chrono::milliseconds wait) {
  sqlite3* handle = nullptr;
  sqlite3_open_v2(file.c_str(), &handle, flags, filesAsNamed());
  if (handle) sqlite3_busy_timeout(handle, static_cast<int>(wait.count()));
  return {handle, sqlite3_close};
}

Statement prepare(const Database& database, const char* sql) {
  sqlite3_stmt* handle = nullptr;
  sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr);
  return {handle, sqlite3_finalize};
}

std::string textOf(const Statement& statement) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  return text ? text : "";
}

std::string lowerFirst(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(text[0]));
  return text;
}

SaveOutcome damaged() { return {Kind::Damaged, "it is damaged"}; }

constexpr const char* kReadOnly = "it or its folder can only be read";

// What the system holds against writing a file or folder that `whose` names: the marks that
// forbid even its owner to change it, then its permissions. Nothing where it is not there.
std::string refusalOf(const fs::path& name, const std::string& whose, bool isFolder) {
  // Read without opening it, as closing a file that SQLite has open would drop SQLite's locks.
  struct statx status {};
  if (statx(AT_FDCWD, name.c_str(), 0, STATX_BASIC_STATS, &status) == 0) {
    if (status.stx_attributes & STATX_ATTR_IMMUTABLE) {
      return whose + " is marked as never to be changed";
    }
    // Such a folder takes new files, but lets none be replaced or removed.
    if (status.stx_attributes & STATX_ATTR_APPEND) {
      return whose + (isFolder ? " is marked as one whose files may not be replaced"
                               : " is marked as one that may only be added to");
    }
  }
  const auto refused = [&](int mode) {
    return faccessat(AT_FDCWD, name.c_str(), mode, AT_EACCESS) == 0 ? 0 : errno;
  };
  // A file that cannot even be read is not one that can only be read.
  if (const int error = isFolder ? 0 : refused(R_OK); error && error != ENOENT) {
    return systemReason(error);
  }
  const int error = refused(isFolder ? W_OK | X_OK : W_OK);
  if (error == 0 || error == ENOENT) return "";
  return error == EACCES ? whose + " can only be read" : systemReason(error);
}

// Whether a limit on the size of files, rather than the disk, cuts a write short: one is set, and
// the disk has room.
bool isSizeLimited(const fs::path& file) {
  rlimit limit{};
  struct statvfs disk {};
  return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
         statvfs(file.parent_path().c_str(), &disk) == 0 && disk.f_bavail > 0;
}

// What SQLite's last error says of the file, as opposed to of the machine.
SaveOutcome outcomeOf(const Database& database, const fs::path& file) {
  if (!database) return {Kind::Unreadable, "there is not enough memory"};
  const int error = sqlite3_errcode(database.get());
  int system = sqlite3_system_errno(database.get());
  switch (error & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return {};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // Such as a table of ours that is not there.
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE: return damaged();
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return {Kind::Busy, "another program is using it"};
    // SQLite tells a write cut short so, though a limit on the size of files cuts it too.
    case SQLITE_FULL: return {Kind::Full, systemReason(isSizeLimited(file) ? EFBIG : ENOSPC)};
  }
  if (system == ENOSPC || system == EDQUOT || system == EFBIG) {
    return {Kind::Full, systemReason(system)};
  }
  if (system == EMFILE || system == ENFILE || system == ENOMEM) {
    return {Kind::Exhausted, systemReason(system)};
  }
  // Where SQLite has fallen back on reading only, or has tried again and found nothing, its last
  // system error is of no help; a refusal is told as what the system holds against the file.
  const bool isRefused = (error & 0xff) == SQLITE_READONLY || system == EPERM;
  if (isRefused || system == ENOENT || system == 0) {
    if (std::string why = whyUnwritable(file); !why.empty()) return {Kind::Unreadable, why};
    if ((error & 0xff) == SQLITE_READONLY) return {Kind::Unreadable, kReadOnly};
    // SQLite's last try may have looked for something else.
    if (system == ENOENT && access(file.c_str(), F_OK) == 0) system = 0;
  }
  return {Kind::Unreadable, system ? systemReason(system) : lowerFirst(sqlite3_errstr(error))};
}

// SQLite would wait for ever on a named pipe, and has nothing to say about a folder but that it
// is damaged. Its journal, which it would play into the file, is held to the same, and a link in
// its place would have SQLite write through it to wherever it leads.
SaveOutcome checkKind(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return {Kind::Unreadable, systemReason(errno)};
  if (!S_ISREG(status.st_mode)) return {Kind::Unreadable, "it is not a file"};
  // Beside the file that the save is, where it is a link.
  std::error_code unresolved;
  const fs::path journal = asNamed(file.c_str(), unresolved) + "-journal";
  if (lstat(journal.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return {Kind::Unreadable,
            "its journal " + journal.filename().string() +
                (S_ISLNK(status.st_mode) ? " is a link, not a file" : " is not a file")};
  }
  return {};
}

// The sum of each entry's FNV-1a hash, so that their order does not matter.
sqlite3_int64 checksum(const SavedValues& values) {
  std::uint64_t sum = 0;
  for (const auto& [key, value] : values) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : key + '=' + std::to_string(value)) {
      hash = (hash ^ byte) * 0x100000001b3;
    }
    sum += hash;
  }
  return static_cast<sqlite3_int64>(sum);
}

bool execute(const Database& database, const char* sql) {
  return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// What the table of entries holds; nothing where it cannot be read whole.
std::optional<SavedValues> entriesOf(const Database& database) {
  const Statement rows = prepare(database, "SELECT key, value FROM entries");
  if (!rows) return std::nullopt;
  SavedValues values;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    values[textOf(rows)] = sqlite3_column_int(rows.get(), 1);
  }
  if (step != SQLITE_DONE) return std::nullopt;
  return values;
}

// Closing the database rolls back a transaction that has failed half way.
bool write(const Database& database, const SavedValues& changes, const SavedValues& all) {
  // A commit is the removal of the journal, which only a sync of the folder makes durable.
  if (!database || !execute(database,
                            "PRAGMA synchronous=EXTRA;"
                            "BEGIN IMMEDIATE;"
                            "CREATE TABLE IF NOT EXISTS entries("
                            "  key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
                            "CREATE TABLE IF NOT EXISTS checksum(value INTEGER NOT NULL);"
                            "DELETE FROM checksum")) {
    return false;
  }
  const Statement put = prepare(database, "REPLACE INTO entries VALUES(?, ?)");
  const Statement seal = prepare(database, "INSERT INTO checksum VALUES(?)");
  if (!put || !seal) return false;
  const auto putAll = [&](const SavedValues& values) {
    for (const auto& [key, value] : values) {
      sqlite3_bind_text(put.get(), 1, key.c_str(), -1, nullptr);
      sqlite3_bind_int(put.get(), 2, value);
      if (sqlite3_step(put.get()) != SQLITE_DONE) return false;
      sqlite3_reset(put.get());
    }
    return true;
  };
  if (!putAll(changes)) return false;
  // Another program may have emptied the file or put an older copy in its place since the last
  // write. The file is then made whole again from what the game holds, which is all the progress.
  if (&changes != &all && entriesOf(database) != all) {
    if (!execute(database, "DELETE FROM entries") || !putAll(all)) return false;
  }
  sqlite3_bind_int64(seal.get(), 1, checksum(all));
  return sqlite3_step(seal.get()) == SQLITE_DONE && execute(database, "COMMIT");
}

// A write that the system refused is told as what it holds against the file, where it holds
// anything; SQLite's own error may be of a later step that only followed from it.
SaveOutcome refusedWrite(const Database& database, const fs::path& file) {
  const SaveOutcome outcome = outcomeOf(database, file);
  if (!outcome && outcome.kind != Kind::Unreadable) return outcome;
  if (std::string why = whyUnwritable(file); !why.empty()) return {Kind::Unreadable, why};
  return outcome ? SaveOutcome{Kind::Unreadable, "it could not be written"} : outcome;
}

SaveOutcome written(const fs::path& file, const Database& database, const SavedValues& changes,
                    const SavedValues& all) {
  if (sqlite3_errcode(database.get()) != SQLITE_OK || !write(database, changes, all)) {
    return refusedWrite(database, file);
  }
  return {};
}

}  // namespace

std::string systemReason(int error) {
  switch (error) {
    case EACCES: return "permission is denied";
    case EPERM: return "the system does not permit it";
    case EROFS: return "the disk is read-only";
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "the disk quota is used up";
    case EFBIG: return "a limit on the size of files, set on the game, is reached";
    case ENOENT: return "it is not there";
  }
  return lowerFirst(std::strerror(error));
}

std::string whyUnwritable(const fs::path& named) {
  // Where the save is a link, the file it leads to is written and its journal made beside that.
  std::error_code unresolved;
  const fs::path file = asNamed(named.c_str(), unresolved);
  if (std::string why = refusalOf(file, "it", false); !why.empty()) return why;
  const fs::path journal = file.string() + "-journal";
  struct stat status {};
  if (lstat(journal.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    const std::string whose = "its journal " + journal.filename().string();
    if (std::string why = refusalOf(journal, whose, false); !why.empty()) return why;
  }
  return whyFolderUnwritable(file.parent_path());
}

std::string whyFolderUnwritable(const fs::path& folder) {
  return refusalOf(folder, "its folder", true);
}

SaveReading inspectSaveFile(const fs::path& file, std::chrono::milliseconds wait) {
  if (SaveOutcome kind = checkKind(file); !kind) return {std::move(kind)};
  // Writable, so that a transaction cut off by a crash can be rolled back.
  const Database database = open(file, SQLITE_OPEN_READWRITE, wait);
  if (sqlite3_errcode(database.get()) != SQLITE_OK) return {outcomeOf(database, file)};
  const int wasReadOnly = sqlite3_db_readonly(database.get(), "main");
  const Statement check = prepare(database, "PRAGMA integrity_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
    const SaveOutcome outcome = outcomeOf(database, file);
    return {outcome ? damaged() : outcome};
  }
  if (textOf(check) != "ok") return {damaged()};
  // One byte of the header can pass that check and forbid every write to come.
  if (sqlite3_db_readonly(database.get(), "main") != wasReadOnly) return {damaged()};

  const Statement seal = prepare(database, "SELECT value FROM checksum");
  if (!seal || sqlite3_step(seal.get()) != SQLITE_ROW) {
    const SaveOutcome outcome = outcomeOf(database, file);
    return {outcome ? damaged() : outcome};
  }
  std::optional<SavedValues> values = entriesOf(database);
  if (!values) {
    const SaveOutcome outcome = outcomeOf(database, file);
    return {outcome ? damaged() : outcome};
  }
  if (sqlite3_column_int64(seal.get(), 0) != checksum(*values)) return {damaged()};
  return {{}, std::move(*values), wasReadOnly != 0};
}

std::optional<SavedValues> readSaveFile(const fs::path& file) {
  SaveReading reading = inspectSaveFile(file, kWriteWait);
  if (!reading.outcome) return std::nullopt;
  return std::move(reading.values);
}

SaveOutcome replaceSaveFile(const fs::path& file, const SavedValues& all) {
  const std::string draft = file.string() + ".new";
  std::error_code error;
  // A journal left over from another file would be played into this one.
  for (const std::string& stale : {draft, draft + "-journal"}) fs::remove(stale, error);
  const SaveOutcome outcome =
      written(draft, open(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kWriteWait), all, all);
  if (!outcome) {
    for (const std::string& spoilt : {draft, draft + "-journal"}) fs::remove(spoilt, error);
    return outcome;
  }
  fs::remove(file.string() + "-journal", error);
  fs::rename(draft, file, error);
  if (error) {
    const int refusal = error.value();
    fs::remove(draft, error);
    const std::string why = whyUnwritable(file);
    return {Kind::Unreadable, why.empty() ? systemReason(refusal) : why};
  }
  // The new name is durable only once the folder is.
  const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return {};
}

SaveOutcome updateSaveFile(const fs::path& file, const SavedValues& changes, const SavedValues& all,
                           std::chrono::milliseconds wait) {
  if (SaveOutcome kind = checkKind(file); !kind) return kind;
  return written(file, open(file, SQLITE_OPEN_READWRITE, wait), changes, all);
}

}  // namespace desktop
