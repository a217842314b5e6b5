#include "desktop/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

#include "desktop/durable_files.h"
#include "desktop/saved_files.h"
#include "desktop/system_refusals.h"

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
const char* filesAsNamed() {
  static const char* const name = [] {
    static sqlite3_vfs named = *sqlite3_vfs_find("unix");
    named.zName = "brackmoor-as-named";
    named.xFullPathname = [](sqlite3_vfs*, const char* file, int room, char* full) {
      std::error_code error;
      const std::string whole = followLinks(file, error);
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

SaveOutcome damaged() { return {Kind::Damaged, "it is damaged"}; }

constexpr const char* kReadOnly = "it or its folder can only be read";

// Whether a limit on the size of files, rather than the disk, cut a write short: the file or its
// journal has come within a write of it. SQLite writes a page at a time, of 64 KiB at the most.
bool isSizeLimited(const fs::path& file) {
  constexpr off_t kLargestWrite = 65536;
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  return std::ranges::any_of(std::array{file, fs::path(saved_files::journalOf(file.string()))},
                             [&](const fs::path& written) {
                               struct stat status {};
                               return stat(written.c_str(), &status) == 0 &&
                                      static_cast<rlim_t>(status.st_size + kLargestWrite) >=
                                          limit.rlim_cur;
                             });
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
  return {Kind::Unreadable,
          system ? systemReason(system) : engine::withFirstLetter(sqlite3_errstr(error), false)};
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
  const fs::path journal = saved_files::journalOf(followLinks(file.c_str(), unresolved));
  if (lstat(journal.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return {Kind::Unreadable,
            "its journal " + journal.filename().string() +
                (S_ISLNK(status.st_mode) ? " is a link, not a file" : " is not a file")};
  }
  return {};
}

std::uint64_t hashOf(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

// The sum of each entry's FNV-1a hash, so that their order does not matter. The mark is summed
// apart, so that a release of the game from before marks still reads the progress as sound.
sqlite3_int64 checksum(const SavedValues& values) {
  std::uint64_t sum = 0;
  for (const auto& [key, value] : values) sum += hashOf(key + '=' + std::to_string(value));
  return static_cast<sqlite3_int64>(sum);
}

sqlite3_int64 checksum(const SaveMark& mark) {
  return static_cast<sqlite3_int64>(
      hashOf(mark.identity + ' ' + std::to_string(mark.writes) + ' ' + mark.writer));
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

// An unmarked one where the file has no mark, as a save from before marks has not; nothing where
// the mark is damaged.
std::optional<SaveMark> markOf(const Database& database) {
  const Statement row = prepare(database, "SELECT identity, writes, writer, sum FROM mark");
  if (!row || sqlite3_step(row.get()) != SQLITE_ROW) return SaveMark{};
  const auto* writer = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 2));
  SaveMark mark{textOf(row), sqlite3_column_int64(row.get(), 1), writer ? writer : ""};
  if (sqlite3_column_int64(row.get(), 3) != checksum(mark)) return std::nullopt;
  return mark;
}

bool holdsEntries(const Database& database) {
  const Statement row = prepare(database, "SELECT 1 FROM entries LIMIT 1");
  return row && sqlite3_step(row.get()) == SQLITE_ROW;
}

// Where a link leads to the file, or it has other names, what it holds is not this folder's alone.
bool isLinked(const fs::path& file) {
  struct stat status {};
  return lstat(file.c_str(), &status) != 0 || S_ISLNK(status.st_mode) || status.st_nlink > 1;
}

// What a file must be for this copy of the game to write it: the file opened, still at its path,
// which this copy last wrote as `last`.
struct Owned {
  std::optional<FileIdentity> opened;
  SaveMark last;
  const SaveWriter& writer;
};

SaveOutcome whyNotOwnFile(const Database& database, const fs::path& file, const Owned& owned) {
  if (identityAt(file, true) != owned.opened) return {Kind::Replaced, ""};
  const std::optional<SaveMark> mark = markOf(database);
  if (!mark) return damaged();
  const FoundSave found{*mark, holdsEntries(database), isLinked(file), owned.opened};
  if (std::optional<std::string> why = whyNotOwn(found, owned.last, owned.writer)) {
    return {Kind::Lost, std::move(*why)};
  }
  return {};
}

// A write that the system refused is told as what it holds against the file, where it holds
// anything; SQLite's own error may be of a later step that only followed from it.
SaveOutcome refusedWrite(const Database& database, const fs::path& file) {
  const SaveOutcome outcome = outcomeOf(database, file);
  if (!outcome && outcome.kind != Kind::Unreadable) return outcome;
  if (std::string why = whyUnwritable(file); !why.empty()) return {Kind::Unreadable, why};
  return outcome ? SaveOutcome{Kind::Unreadable, "it could not be written"} : outcome;
}

// Closing the database rolls back a transaction that has failed half way. Where this copy has
// written the file before, it must be its save still, as `owned` tells, once the file is locked.
// A failure is read while its statements stand, as finishing them would leave SQLite with nothing
// to say of it.
SaveOutcome write(const Database& database, const fs::path& file, const SavedValues& changes,
                  const SavedValues& all, const Owned* owned, const SaveMark& next) {
  // A commit is the removal of the journal, which only a sync of the folder makes durable.
  if (!database || !execute(database, "PRAGMA synchronous=EXTRA; BEGIN IMMEDIATE")) {
    return refusedWrite(database, file);
  }
  if (owned) {
    if (SaveOutcome outcome = whyNotOwnFile(database, file, *owned); !outcome) return outcome;
  }
  if (!execute(database,
               "CREATE TABLE IF NOT EXISTS entries("
               "  key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
               "CREATE TABLE IF NOT EXISTS checksum(value INTEGER NOT NULL);"
               "CREATE TABLE IF NOT EXISTS mark("
               "  identity TEXT NOT NULL, writes INTEGER NOT NULL, writer TEXT NOT NULL,"
               "  sum INTEGER NOT NULL);"
               "DELETE FROM checksum; DELETE FROM mark")) {
    return refusedWrite(database, file);
  }
  const Statement put = prepare(database, "REPLACE INTO entries VALUES(?, ?)");
  const Statement seal = prepare(database, "INSERT INTO checksum VALUES(?)");
  const Statement stamp = prepare(database, "INSERT INTO mark VALUES(?, ?, ?, ?)");
  if (!put || !seal || !stamp) return refusedWrite(database, file);
  const auto putAll = [&](const SavedValues& values) {
    for (const auto& [key, value] : values) {
      sqlite3_bind_text(put.get(), 1, key.c_str(), -1, nullptr);
      sqlite3_bind_int(put.get(), 2, value);
      if (sqlite3_step(put.get()) != SQLITE_DONE) return false;
      sqlite3_reset(put.get());
    }
    return true;
  };
  if (!putAll(changes)) return refusedWrite(database, file);
  // Another program may have emptied the file or put an older copy in its place since the last
  // write. The file is then made whole again from what the game holds, which is all the progress.
  if (&changes != &all && entriesOf(database) != all) {
    if (!execute(database, "DELETE FROM entries") || !putAll(all))
      return refusedWrite(database, file);
  }
  sqlite3_bind_text(stamp.get(), 1, next.identity.c_str(), -1, nullptr);
  sqlite3_bind_int64(stamp.get(), 2, next.writes);
  sqlite3_bind_text(stamp.get(), 3, next.writer.c_str(), -1, nullptr);
  sqlite3_bind_int64(stamp.get(), 4, checksum(next));
  sqlite3_bind_int64(seal.get(), 1, checksum(all));
  // A save from before marks keeps none until it is taken for this copy's own.
  const bool isStamped = next.identity.empty() || sqlite3_step(stamp.get()) == SQLITE_DONE;
  if (!isStamped || sqlite3_step(seal.get()) != SQLITE_DONE || !execute(database, "COMMIT")) {
    return refusedWrite(database, file);
  }
  // A rename over the file, which no lock holds off, leaves what was written nowhere to be found.
  if (owned && identityAt(file, true) != owned->opened) return {Kind::Replaced, ""};
  return {};
}

SaveOutcome written(const fs::path& file, const Database& database, const SavedValues& changes,
                    const SavedValues& all, const Owned* owned, const SaveMark& next) {
  if (sqlite3_errcode(database.get()) != SQLITE_OK) return refusedWrite(database, file);
  return write(database, file, changes, all, owned, next);
}

// Puts the draft at the file's path where `replacing` lets it: where no file may stand there, the
// name is taken only if it is free, with no moment at which another file could be written over.
// The journal of what stood there goes first, as it would be played into the new file; but only
// that of a file that may be replaced.
int putInPlace(const fs::path& draft, const fs::path& file, const Replacing& replacing) {
  using What = Replacing::What;
  const std::optional<FileIdentity> standing = identityAt(file, false);
  if (replacing.what != What::Anything && standing &&
      (replacing.what == What::Nothing || standing != replacing.that)) {
    return EEXIST;
  }
  std::error_code ignored;
  fs::remove(saved_files::journalOf(file.string()), ignored);
  if (replacing.what != What::Nothing) return rename(draft.c_str(), file.c_str()) == 0 ? 0 : errno;
  if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // Where the file system cannot rename so, a second name is made and the first removed.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (link(draft.c_str(), file.c_str()) != 0) return errno;
  unlink(draft.c_str());
  return 0;
}

}  // namespace

std::string newSaveIdentity() {
  std::array<unsigned char, 16> bytes{};
  if (getrandom(bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
    std::random_device device;
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  std::string identity;
  for (const unsigned char byte : bytes) identity += engine::format("%02x", byte);
  return identity;
}

SaveMark SaveMark::next(const std::string& writer) const {
  return {identity.empty() ? newSaveIdentity() : identity, writes + 1, writer};
}

// Only a file of the save's own, not one that a link leads to, is made whole again when it holds
// an older copy of the same save, such as its last good copy, or no save at all. A save from
// before marks is told by its file alone, as nothing in it says whose it is.
std::optional<std::string> whyNotOwn(const FoundSave& found, const SaveMark& last,
                                     const SaveWriter& writer) {
  const SaveMark& mark = found.mark;
  const bool isThisCopys = !mark.writer.empty() && mark.writer == writer.identity;
  if (!mark.identity.empty() && mark.identity == last.identity) {
    if (mark.writes > last.writes && !isThisCopys) {
      return "another copy of the game has saved in it since";
    }
    if (mark == last || mark.writes > last.writes || !found.isLinked) return std::nullopt;
    return "a link to another file is in its place";
  }
  if (last.identity.empty()) {
    if (isThisCopys) return std::nullopt;
    if (mark.identity.empty() && found.file && found.file == writer.unmarkedSave) {
      return std::nullopt;
    }
  }
  if (!mark.identity.empty() || found.holdsProgress) return "another saved game is in its place";
  if (!found.isLinked) return std::nullopt;
  return "a link to another file is in its place";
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
  std::optional<SaveMark> mark = markOf(database);
  if (!mark || sqlite3_column_int64(seal.get(), 0) != checksum(*values)) return {damaged()};
  return {{}, std::move(*values), std::move(*mark), wasReadOnly != 0};
}

std::optional<SavedValues> readSaveFile(const fs::path& file) {
  SaveReading reading = inspectSaveFile(file, kWriteWait);
  if (!reading.outcome) return std::nullopt;
  return std::move(reading.values);
}

SaveOutcome replaceSaveFile(const fs::path& file, const SavedValues& all, const SaveMark& mark,
                            const Replacing& replacing) {
  const std::string draft = draftOf(file).string();
  std::error_code error;
  // A journal left over from another file would be played into this one.
  for (const std::string& stale : {draft, saved_files::journalOf(draft)}) fs::remove(stale, error);
  const SaveOutcome outcome =
      written(draft, open(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kWriteWait), all, all,
              nullptr, mark);
  if (!outcome) {
    for (const std::string& spoilt : {draft, saved_files::journalOf(draft)}) {
      fs::remove(spoilt, error);
    }
    return outcome;
  }
  if (const int refusal = putInPlace(draft, file, replacing); refusal != 0) {
    fs::remove(draft, error);
    if (refusal == EEXIST) return {Kind::Replaced, ""};
    const std::string why = whyUnwritable(file);
    return {Kind::Unreadable, why.empty() ? systemReason(refusal) : why};
  }
  // The new name is durable only once the folder is; until then nothing is saved.
  if (const int refusal = syncFolder(file.parent_path()); refusal != 0) {
    return {Kind::Unreadable, systemReason(refusal)};
  }
  return {};
}

SaveOutcome updateSaveFile(const fs::path& file, const SavedValues& changes, const SavedValues& all,
                           SaveMark& mark, const SaveWriter& writer,
                           std::chrono::milliseconds wait) {
  if (SaveOutcome kind = checkKind(file); !kind) return kind;
  const Owned owned{identityAt(file, true), mark, writer};
  const SaveMark next = mark.next(writer.identity);
  SaveOutcome outcome =
      written(file, open(file, SQLITE_OPEN_READWRITE, wait), changes, all, &owned, next);
  if (outcome) mark = next;
  return outcome;
}

}  // namespace desktop
