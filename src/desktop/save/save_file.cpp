// The save's file on SQLite: read whole and checked, written in one transaction with its mark, or
// made anew beside it.
#include "desktop/save/save_file.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <thread>

#include "desktop/save/hot_journal.h"
#include "desktop/save/saved_files.h"
#include "desktop/system/file_system.h"
#include "desktop/system/system_refusals.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Kind = SaveOutcome::Kind;
using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The system's error of the last failed sync of a journal on this thread. SQLite closes the
// journal before its failure can be asked, and forgets the error with it.
thread_local int journalSyncRefusal = 0;

// A file of SQLite's own layer, with its methods handed on, that keeps the error of a journal's
// failed sync. SQLite's own file follows it in the same memory.
struct KeptFile {
  sqlite3_file base;
  bool isJournal = false;
  sqlite3_file* own() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
KeptFile& kept(sqlite3_file* file) { return *reinterpret_cast<KeptFile*>(file); }
sqlite3_file* own(sqlite3_file* file) { return kept(file).own(); }
const sqlite3_io_methods& methods(sqlite3_file* file) { return *own(file)->pMethods; }

const sqlite3_io_methods kKeptMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* f) { return methods(f).xClose(own(f)); },
    .xRead = [](sqlite3_file* f, void* to, int n,
                sqlite3_int64 at) { return methods(f).xRead(own(f), to, n, at); },
    .xWrite = [](sqlite3_file* f, const void* from, int n,
                 sqlite3_int64 at) { return methods(f).xWrite(own(f), from, n, at); },
    .xTruncate = [](sqlite3_file* f,
                    sqlite3_int64 size) { return methods(f).xTruncate(own(f), size); },
    .xSync =
        [](sqlite3_file* f, int flags) {
          const int result = methods(f).xSync(own(f), flags);
          if (result != SQLITE_OK && kept(f).isJournal) {
            int error = 0;
            methods(f).xFileControl(own(f), SQLITE_FCNTL_LAST_ERRNO, &error);
            journalSyncRefusal = error;
          }
          return result;
        },
    .xFileSize = [](sqlite3_file* f,
                    sqlite3_int64* size) { return methods(f).xFileSize(own(f), size); },
    .xLock = [](sqlite3_file* f, int lock) { return methods(f).xLock(own(f), lock); },
    .xUnlock = [](sqlite3_file* f, int lock) { return methods(f).xUnlock(own(f), lock); },
    .xCheckReservedLock = [](sqlite3_file* f,
                             int* is) { return methods(f).xCheckReservedLock(own(f), is); },
    .xFileControl = [](sqlite3_file* f, int op,
                       void* arg) { return methods(f).xFileControl(own(f), op, arg); },
    .xSectorSize = [](sqlite3_file* f) { return methods(f).xSectorSize(own(f)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* f) { return methods(f).xDeviceCharacteristics(own(f)); },
    .xShmMap =
        [](sqlite3_file* f, int region, int size, int extend, void volatile** at) {
          return methods(f).iVersion >= 2 ? methods(f).xShmMap(own(f), region, size, extend, at)
                                          : SQLITE_IOERR;
        },
    .xShmLock =
        [](sqlite3_file* f, int offset, int n, int flags) {
          return methods(f).iVersion >= 2 ? methods(f).xShmLock(own(f), offset, n, flags)
                                          : SQLITE_IOERR;
        },
    .xShmBarrier =
        [](sqlite3_file* f) {
          if (methods(f).iVersion >= 2) methods(f).xShmBarrier(own(f));
        },
    .xShmUnmap =
        [](sqlite3_file* f, int remove) {
          return methods(f).iVersion >= 2 ? methods(f).xShmUnmap(own(f), remove) : SQLITE_OK;
        },
    .xFetch =
        [](sqlite3_file* f, sqlite3_int64 at, int n, void** pages) {
          if (methods(f).iVersion < 3) {
            *pages = nullptr;
            return SQLITE_OK;
          }
          return methods(f).xFetch(own(f), at, n, pages);
        },
    .xUnfetch =
        [](sqlite3_file* f, sqlite3_int64 at, void* pages) {
          return methods(f).iVersion >= 3 ? methods(f).xUnfetch(own(f), at, pages) : SQLITE_OK;
        },
};

// SQLite's own layer for this system, but for the names of files, and for what it keeps of a
// journal's failed sync. It would follow every link in a name, and so turn the short name of a
// held folder back into a path that may be longer than it takes, or into one that has since gone.
// Only a link that is the file itself is followed, as SQLite then opens it without following
// links, and puts its journal beside the file it leads to.
const char* filesAsNamed() {
  static const char* const name = [] {
    static sqlite3_vfs* const system = sqlite3_vfs_find("unix");
    static sqlite3_vfs named = *system;
    named.zName = "brackmoor-as-named";
    named.szOsFile = static_cast<int>(sizeof(KeptFile)) + system->szOsFile;
    named.xOpen = [](sqlite3_vfs*, const char* file, sqlite3_file* opened, int flags,
                     int* outFlags) {
      KeptFile& wrapped = *new (opened) KeptFile{};
      wrapped.isJournal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
      const int result = system->xOpen(system, file, wrapped.own(), flags, outFlags);
      if (result != SQLITE_OK) {
        if (wrapped.own()->pMethods) wrapped.own()->pMethods->xClose(wrapped.own());
        return result;
      }
      wrapped.base.pMethods = &kKeptMethods;
      return SQLITE_OK;
    };
    named.xFullPathname = [](sqlite3_vfs*, const char* file, int room, char* full) {
      std::error_code error;
      const std::string whole = files::followLinks(file, error);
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
  journalSyncRefusal = 0;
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
constexpr const char* kAnotherProgramsTables =
    "it holds tables that the game does not make, as another program's file does";

// Whether the file holds tables that the game does not make, or views, indexes or triggers, which
// it makes none of, whatever their names: a trigger would run in the game's own writes. Nothing
// where that cannot be read. Names are SQLite's, whatever their case, and only those that begin
// "sqlite_" are its own.
std::optional<bool> holdsOtherTables(const Database& database) {
  const Statement row = prepare(database,
                                "SELECT 1 FROM sqlite_schema WHERE (type <> 'table' OR "
                                "lower(name) NOT IN ('entries', 'checksum', 'mark')) AND name "
                                "NOT LIKE 'sqlite\\_%' ESCAPE '\\' LIMIT 1");
  if (!row) return std::nullopt;
  const int step = sqlite3_step(row.get());
  if (step != SQLITE_ROW && step != SQLITE_DONE) return std::nullopt;
  return step == SQLITE_ROW;
}

// What the system holds against writing the file, its journal or its folder.
std::string unwritable(const fs::path& file) {
  return whyUnwritable(file, saved_files::kJournalEnding);
}

// Whether a limit on the size of files, rather than the disk, cut a write short: the file or its
// journal has come within a write of it. SQLite writes a page at a time, of 64 KiB at the most.
bool isSizeLimited(const fs::path& file) {
  constexpr off_t kLargestWrite = 65536;
  const std::array<fs::path, 2> written{file, saved_files::journalOf(file.string())};
  return files::isNearSizeLimit(written, kLargestWrite);
}

// The last error of the system's that SQLite's layer kept on the file, but for a refused lock,
// which only keeps another program out; 0 where it kept none.
int keptErrorOf(const Database& database) {
  sqlite3_file* file = nullptr;
  int error = 0;
  if (sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      !file || !file->pMethods ||
      file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error) != SQLITE_OK) {
    return 0;
  }
  return error == EAGAIN || error == EACCES ? 0 : error;
}

// What SQLite's last error says of the file, as opposed to of the machine.
SaveOutcome outcomeOf(const Database& database, const fs::path& file) {
  if (!database) return {Kind::Unreadable, "there is not enough memory"};
  const int error = sqlite3_errcode(database.get());
  int system = sqlite3_system_errno(database.get());
  // SQLite falls back on reading only where the file cannot be opened to be written, whatever the
  // system's reason, and keeps none of it: the system is asked again. No lock is held on a file
  // opened to be read only that a write was refused on.
  int refusal = 0;
  if ((error & 0xff) == SQLITE_READONLY && sqlite3_db_readonly(database.get(), "main") == 1 &&
      unwritable(file).empty()) {
    refusal = files::refusalToWrite(file);
  }
  // SQLite tries again to open a journal that it could not make, to read it only, and keeps the
  // system's word of that try, that it is not there: the system is asked again, by making it.
  if ((error & 0xff) == SQLITE_CANTOPEN && (system == ENOENT || system == 0)) {
    std::error_code unresolved;
    const fs::path journal = saved_files::journalOf(files::followLinks(file.c_str(), unresolved));
    if (std::error_code unknown; files::isThere(file, unknown) && unwritable(file).empty()) {
      refusal = files::refusalToMake(journal);
    }
  }
  if (refusal != 0) system = refusal;
  // A failed sync of the file is told by the error that SQLite's layer kept of it: the error that
  // SQLite reports is the system's last at the moment of the report, which may be another call's.
  // That of a journal, closed by then, is kept as it failed.
  if (sqlite3_extended_errcode(database.get()) == SQLITE_IOERR_FSYNC) {
    const int kept = keptErrorOf(database);
    if (kept != 0) system = kept;
    if (kept == 0 && journalSyncRefusal != 0) system = journalSyncRefusal;
  }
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
  // A limit on the size of files may leave SQLite with no word of the system's for it.
  if ((error & 0xff) == SQLITE_IOERR && system != EFBIG && isSizeLimited(file)) system = EFBIG;
  if (system == ENOSPC || system == EDQUOT || system == EFBIG) {
    return {Kind::Full, systemReason(system)};
  }
  if ((error & 0xff) == SQLITE_NOMEM) system = ENOMEM;
  if (system == EMFILE || system == ENFILE || system == ENOMEM) {
    return {Kind::Exhausted, systemReason(system)};
  }
  // Where SQLite has fallen back on reading only, or has tried again and found nothing, its last
  // system error is of no help; a refusal is told as what the system holds against the file.
  const bool isRefused = (error & 0xff) == SQLITE_READONLY || system == EPERM;
  if (isRefused || system == ENOENT || system == 0) {
    if (std::string why = unwritable(file); !why.empty()) return {Kind::Unreadable, why};
    if ((error & 0xff) == SQLITE_READONLY && refusal == 0) return {Kind::Unreadable, kReadOnly};
    // SQLite's last try may have looked for something else.
    std::error_code unknown;
    if (system == ENOENT && files::isThere(file, unknown)) system = 0;
  }
  // One cause, one wording: an I/O error that SQLite found without the system's word for it is
  // told as the system tells its own.
  if (system == 0 && (error & 0xff) == SQLITE_IOERR) system = EIO;
  return {Kind::Unreadable,
          system ? systemReason(system) : engine::withFirstLetter(sqlite3_errstr(error), false)};
}

// SQLite would wait for ever on a named pipe, and has nothing to say about a folder but that it
// is damaged. Its journal, which it would play into the file, is held to the same, and a link in
// its place would have SQLite write through it to wherever it leads.
SaveOutcome checkKind(const fs::path& file) {
  if (const int error = files::fileAt(file); error != 0) {
    // A link that leads nowhere is told as that link, which is what stands there.
    if (error == ENOENT && files::entryAt(file, files::Names::One) == files::Entry::Link) {
      std::error_code unresolved;
      return {Kind::Unreadable, "it is a link to " + files::followLinks(file.c_str(), unresolved) +
                                    ", which is not there"};
    }
    return {Kind::Unreadable, error == ENODEV ? "it is not a file" : systemReason(error)};
  }
  // Beside the file that the save is, where it is a link.
  std::error_code unresolved;
  const fs::path journal = saved_files::journalOf(files::followLinks(file.c_str(), unresolved));
  switch (files::entryAt(journal, files::Names::One)) {
    case files::Entry::None:
    case files::Entry::File: return {};
    case files::Entry::Link:
      return {Kind::Unreadable,
              "its journal " + journal.filename().string() + " is a link, not a file"};
    case files::Entry::Other: break;
  }
  return {Kind::Unreadable, "its journal " + journal.filename().string() + " is not a file"};
}

// SQLite's own locks on a database, on bytes past its end: a writer takes them whole, a reader
// shares them, and only a writer plays a journal.
constexpr off_t kLockedBytes = 0x40000000;
constexpr off_t kLockedLength = 512;

fs::path journalBeside(const fs::path& file) {
  std::error_code unresolved;
  return saved_files::journalOf(files::followLinks(file.c_str(), unresolved));
}

// A journal that a write into another file left is set aside before SQLite can play it into this
// one. Every other program's SQLite is kept from playing it meanwhile.
SaveOutcome keepJournalToItsFile(const fs::path& file, std::chrono::milliseconds wait,
                                 std::string& setAside) {
  const fs::path journal = journalBeside(file);
  const Handle journalFile = files::openFileToLock(journal);
  if (!journalFile) return {};
  if (const auto first = files::readAt(journalFile.get(), 0, 1);
      !first || first->empty() || (*first)[0] == 0) {
    return {};
  }
  std::error_code unresolved;
  const Handle held = files::openFileToLock(files::followLinks(file.c_str(), unresolved));
  if (!held) return {};  // Its reading tells why.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  int refusal = 0;
  while ((refusal = files::shareBytes(held.get(), kLockedBytes, kLockedLength)) == EAGAIN &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A share that keeps no locks is judged all the same.
  if (refusal == EAGAIN) return {Kind::Busy, "another program is using it"};
  bool isRead = true;
  const auto reader = [&isRead](int handle) {
    return [&isRead, handle](std::uint64_t offset, std::size_t size) {
      std::optional<std::string> bytes = files::readAt(handle, offset, size);
      isRead = isRead && bytes;
      return bytes.value_or("");
    };
  };
  const JournalFit fit =
      journalFit(reader(journalFile.get()), files::sizeOf(journalFile.get()).value_or(0),
                 reader(held.get()), files::sizeOf(held.get()).value_or(0));
  if (!isRead)
    return {Kind::Unreadable,
            "its journal " + journal.filename().string() + " cannot be read: " + systemReason(EIO)};
  if (fit != JournalFit::Anothers) return {};
  for (int n = 1;; ++n) {
    const std::string aside = saved_files::unplayedJournalName(n);
    const int error = renameToFree(journal, journal.parent_path() / aside);
    if (error == 0) {
      setAside = aside;
      return {};
    }
    if (error != EEXIST) {
      return {Kind::Unreadable,
              "the journal of a write into another file, " + journal.filename().string() +
                  ", is beside it and cannot be set aside: " + systemReason(error)};
    }
  }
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

// The journal's number, stamped on the file that the write is cut off in, if it is.
bool stampJournalsNumber(const Database& database, const fs::path& file) {
  const Handle journal = files::openFileToLock(journalBeside(file));
  const std::optional<std::string> bytes =
      journal ? files::readAt(journal.get(), kJournalNumberAt, kJournalNumberSize) : std::nullopt;
  if (!bytes || bytes->size() != kJournalNumberSize) return false;
  std::uint32_t number = 0;
  for (const char byte : *bytes) number = number << 8 | static_cast<unsigned char>(byte);
  // Read back as a signed number.
  const std::string stamp =
      "PRAGMA user_version = " + std::to_string(static_cast<std::int32_t>(number));
  return execute(database, stamp.c_str());
}

// What the table of entries holds, none where there is no such table, as in a file that holds no
// save; nothing where it cannot be read whole.
std::optional<SavedValues> entriesOf(const Database& database) {
  const Statement rows = prepare(database, "SELECT key, value FROM entries");
  if (!rows) {
    if (sqlite3_errcode(database.get()) == SQLITE_ERROR) return SavedValues{};
    return std::nullopt;
  }
  SavedValues values;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    values[textOf(rows)] = sqlite3_column_int(rows.get(), 1);
  }
  if (step != SQLITE_DONE) return std::nullopt;
  return values;
}

// The mark as the file holds it; nothing where it cannot be read just now. A table or row that is
// not there is no mark, and one whose sum, types or count do not hold is a spoilt one.
std::optional<StoredMark> markOf(const Database& database) {
  const Statement row = prepare(database, "SELECT identity, writes, writer, sum FROM mark");
  if (!row) {
    const int error = sqlite3_errcode(database.get());
    // A table that is not there, or not as the game makes it.
    if (error == SQLITE_ERROR) return StoredMark{};
    return std::nullopt;
  }
  const int step = sqlite3_step(row.get());
  if (step == SQLITE_DONE) return StoredMark{};
  if (step != SQLITE_ROW) return std::nullopt;
  const auto* writer = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 2));
  const SaveMark mark{textOf(row), sqlite3_column_int64(row.get(), 1), writer ? writer : ""};
  const bool isWhole = sqlite3_column_type(row.get(), 0) == SQLITE_TEXT &&
                       sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER &&
                       sqlite3_column_type(row.get(), 2) == SQLITE_TEXT && !mark.identity.empty() &&
                       mark.writes >= 0 && mark.writes < std::numeric_limits<std::int64_t>::max() &&
                       sqlite3_column_int64(row.get(), 3) == checksum(mark);
  return StoredMark{isWhole ? StoredMark::State::Sound : StoredMark::State::Spoilt, mark};
}

// A write that the system refused is told as what it holds against the file, where it holds
// anything; SQLite's own error may be of a later step that only followed from it.
SaveOutcome refusedWrite(const Database& database, const fs::path& file) {
  const SaveOutcome outcome = outcomeOf(database, file);
  if (!outcome && outcome.kind != Kind::Unreadable) return outcome;
  if (std::string why = unwritable(file); !why.empty()) return {Kind::Unreadable, why};
  return outcome ? SaveOutcome{Kind::Unreadable, "it could not be written"} : outcome;
}

// The file's entries brought to `all` with as few changes as there are differences, and marked:
// the next write's mark, or none, as a release from before marks leaves it.
bool bringUpTo(const Database& database, const SavedValues& found, const SavedValues& all,
               const SaveMark& next) {
  if (!execute(database,
               "CREATE TABLE IF NOT EXISTS entries("
               "  key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
               "CREATE TABLE IF NOT EXISTS checksum(value INTEGER NOT NULL);"
               "CREATE TABLE IF NOT EXISTS mark("
               "  identity TEXT NOT NULL, writes INTEGER NOT NULL, writer TEXT NOT NULL,"
               "  sum INTEGER NOT NULL);"
               "DELETE FROM checksum; DELETE FROM mark")) {
    return false;
  }
  const Statement put = prepare(database, "REPLACE INTO entries VALUES(?, ?)");
  const Statement drop = prepare(database, "DELETE FROM entries WHERE key = ?");
  const Statement seal = prepare(database, "INSERT INTO checksum VALUES(?)");
  const Statement stamp = prepare(database, "INSERT INTO mark VALUES(?, ?, ?, ?)");
  if (!put || !drop || !seal || !stamp) return false;
  const auto step = [](const Statement& statement) {
    const bool isDone = sqlite3_step(statement.get()) == SQLITE_DONE;
    sqlite3_reset(statement.get());
    return isDone;
  };
  for (const auto& [key, value] : all) {
    if (const auto there = found.find(key); there != found.end() && there->second == value) {
      continue;
    }
    sqlite3_bind_text(put.get(), 1, key.c_str(), -1, nullptr);
    sqlite3_bind_int(put.get(), 2, value);
    if (!step(put)) return false;
  }
  for (const auto& [key, value] : found) {
    if (all.contains(key)) continue;
    sqlite3_bind_text(drop.get(), 1, key.c_str(), -1, nullptr);
    if (!step(drop)) return false;
  }
  sqlite3_bind_int64(seal.get(), 1, checksum(all));
  if (!step(seal)) return false;
  // A save from before marks keeps none until it is taken for this copy's own.
  if (next.identity.empty()) return true;
  sqlite3_bind_text(stamp.get(), 1, next.identity.c_str(), -1, nullptr);
  sqlite3_bind_int64(stamp.get(), 2, next.writes);
  sqlite3_bind_text(stamp.get(), 3, next.writer.c_str(), -1, nullptr);
  sqlite3_bind_int64(stamp.get(), 4, checksum(next));
  return step(stamp);
}

// A new file's commit is the removal of its journal, which only the sync of the folder that the
// file is then renamed in makes durable.
bool begin(const Database& database) {
  return database && sqlite3_errcode(database.get()) == SQLITE_OK &&
         execute(database, "PRAGMA synchronous=EXTRA; BEGIN IMMEDIATE");
}

// A write in place keeps its journal, emptied, rather than removing it: a commit then rests on the
// sync of the journal alone, never on a sync of the folder, which SQLite skips in silence where it
// cannot open the folder. An empty journal is nobody's to play, to this release or an older one.
// No page is written before the commit, which writes the first page first: a write cut off has
// left either the file as it was or its first page stamped.
bool beginInPlace(const Database& database) {
  return database && sqlite3_errcode(database.get()) == SQLITE_OK &&
         execute(database, "PRAGMA journal_mode=TRUNCATE; PRAGMA cache_spill=OFF") &&
         begin(database);
}

// Closing the database rolls back a transaction that has failed half way. A failure is read while
// its statements stand, as finishing them would leave SQLite with nothing to say of it.
SaveOutcome writeNew(const Database& database, const fs::path& file, const SavedValues& all,
                     const SaveMark& mark) {
  if (!begin(database) || !bringUpTo(database, {}, all, mark) || !execute(database, "COMMIT")) {
    return refusedWrite(database, file);
  }
  return {};
}

fs::path journalPathOf(const fs::path& file) { return saved_files::journalOf(file.string()); }

// A commit read back from the file as it now stands: a program that takes no lock, such as a copy
// made into the file as the write was made, may have written over it. `Replaced` where the file
// holds something else, to be judged as what it is.
SaveOutcome readBack(const fs::path& file, const SavedValues& all, const SaveMark& mark) {
  const Database database = open(file, SQLITE_OPEN_READONLY, kWriteWait);
  if (sqlite3_errcode(database.get()) != SQLITE_OK) return outcomeOf(database, file);
  const Statement seal = prepare(database, "SELECT value FROM checksum");
  const bool isSealed = seal && sqlite3_step(seal.get()) == SQLITE_ROW;
  const std::optional<SavedValues> values = isSealed ? entriesOf(database) : std::nullopt;
  const std::optional<StoredMark> stored = values ? markOf(database) : std::nullopt;
  if (!stored) {
    const SaveOutcome outcome = outcomeOf(database, file);
    return outcome || outcome.kind == Kind::Damaged ? SaveOutcome{Kind::Replaced, ""} : outcome;
  }
  const StoredMark written =
      mark.identity.empty() ? StoredMark{} : StoredMark{StoredMark::State::Sound, mark};
  if (sqlite3_column_int64(seal.get(), 0) != checksum(all) || *values != all ||
      *stored != written) {
    return {Kind::Replaced, ""};
  }
  return {};
}

SaveReading readChecked(const fs::path& file, std::chrono::milliseconds wait) {
  // Writable, so that a transaction cut off by a crash can be rolled back.
  const Database database = open(file, SQLITE_OPEN_READWRITE, wait);
  if (sqlite3_errcode(database.get()) != SQLITE_OK) return {outcomeOf(database, file)};
  const int wasReadOnly = sqlite3_db_readonly(database.get(), "main");
  const auto failed = [&] {
    const SaveOutcome outcome = outcomeOf(database, file);
    return SaveReading{outcome ? damaged() : outcome};
  };
  // Another program's file, or a save that another program has added to, is not the game's to set
  // aside or replace, sound or not. A file that SQLite cannot read at all is only a damaged save.
  const std::optional<bool> others = holdsOtherTables(database);
  if (!others) return failed();
  if (*others) return {{Kind::Lost, kAnotherProgramsTables}};
  const Statement check = prepare(database, "PRAGMA integrity_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return failed();
  if (textOf(check) != "ok") return {damaged()};
  // One byte of the header can pass that check and forbid every write to come.
  if (sqlite3_db_readonly(database.get(), "main") != wasReadOnly) return {damaged()};

  const Statement seal = prepare(database, "SELECT value FROM checksum");
  if (!seal || sqlite3_step(seal.get()) != SQLITE_ROW) return failed();
  std::optional<SavedValues> values = entriesOf(database);
  if (!values) return failed();
  if (sqlite3_column_int64(seal.get(), 0) != checksum(*values)) return {damaged()};
  // The progress is sound: a mark that is not costs nothing of it.
  std::optional<StoredMark> mark = markOf(database);
  if (!mark) return {outcomeOf(database, file)};
  return {{}, std::move(*values), std::move(*mark), wasReadOnly != 0};
}

}  // namespace

SaveReading inspectSaveFile(const fs::path& file, std::chrono::milliseconds wait) {
  if (SaveOutcome kind = checkKind(file); !kind) return {std::move(kind)};
  std::string journalSetAside;
  if (SaveOutcome kept = keepJournalToItsFile(file, wait, journalSetAside); !kept) {
    return {std::move(kept)};
  }
  SaveReading reading = readChecked(file, wait);
  reading.journalSetAside = std::move(journalSetAside);
  return reading;
}

std::optional<SavedValues> readSaveFile(const fs::path& file) {
  SaveReading reading = inspectSaveFile(file, kWriteWait);
  if (!reading.outcome) return std::nullopt;
  return std::move(reading.values);
}

SaveOutcome replaceSaveFile(const fs::path& file, const SavedValues& all, const SaveMark& mark,
                            const Replacing& replacing) {
  const fs::path draft = draftOf(file);
  // A journal left over from another file would be played into this one.
  for (const fs::path& stale : {draft, journalPathOf(draft)}) files::removeFile(stale);
  const SaveOutcome outcome = writeNew(
      open(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kWriteWait), draft, all, mark);
  if (!outcome) {
    for (const fs::path& spoilt : {draft, journalPathOf(draft)}) files::removeFile(spoilt);
    return outcome;
  }
  if (const int refusal = putInPlace(draft, file, replacing, journalPathOf); refusal != 0) {
    if (refusal == EEXIST) return {Kind::Replaced, ""};
    const std::string why = unwritable(file);
    return {Kind::Unreadable, why.empty() ? systemReason(refusal) : why};
  }
  // The new name is durable only once the folder is; until then nothing is saved.
  if (const int refusal = syncFolder(file.parent_path()); refusal != 0) {
    return {Kind::Unreadable, systemReason(refusal)};
  }
  return readBack(file, all, mark);
}

// With the file locked, it must still be the one opened and this copy's as `whoseFile` tells. A
// rename over the file, which no lock holds off, leaves what was written nowhere to be found, so
// it is looked at again after the commit.
SaveOutcome updateSaveFile(const fs::path& file, const SavedValues& all, SaveWrites& writes,
                           std::chrono::milliseconds wait) {
  if (SaveOutcome kind = checkKind(file); !kind) return kind;
  const std::optional<FileIdentity> opened = identityAt(file, true);
  const Database database = open(file, SQLITE_OPEN_READWRITE, wait);
  if (!beginInPlace(database)) return refusedWrite(database, file);
  if (identityAt(file, true) != opened) return {Kind::Replaced, ""};
  // Nothing writes in the file before the commit but a program that takes no lock.
  const std::optional<FileVersion> begun = versionAt(file, true).version;
  std::optional<SavedValues> values = entriesOf(database);
  if (!values) return refusedWrite(database, file);
  const std::optional<bool> others = holdsOtherTables(database);
  if (!others) return refusedWrite(database, file);
  const Found found{markOf(database), std::move(*values),
                    files::entryAt(file) != files::Entry::File, *others};
  const Whose whose = whoseFile(found, writes.last, writes.tried, writes.writer);
  switch (whose.verdict) {
    case Whose::Verdict::Own:
    case Whose::Verdict::Nobodys: break;
    case Whose::Verdict::OwnTried: writes.last = *std::exchange(writes.tried, std::nullopt); break;
    case Whose::Verdict::Unknown: return refusedWrite(database, file);
    case Whose::Verdict::Anothers: return {Kind::Lost, whose.found};
  }
  const SaveMark next = writes.last.mark.next(writes.writer);
  if (!bringUpTo(database, found.values, all, next) || !stampJournalsNumber(database, file)) {
    return refusedWrite(database, file);
  }
  // A copy made into the file as the write was made ready, as `cp` makes one, would be written
  // over by the commit's pages: the write is dropped, and the file judged as what it now is.
  if (versionAt(file, true).version != begun) return {Kind::Replaced, ""};
  // From here on, the write may land though the game is told it failed.
  writes.tried = Written{{StoredMark::State::Sound, next}, all};
  if (!execute(database, "COMMIT")) return refusedWrite(database, file);
  if (identityAt(file, true) != opened) return {Kind::Replaced, ""};
  if (SaveOutcome held = readBack(file, all, next); !held) return held;
  writes.last = *std::exchange(writes.tried, std::nullopt);
  return {};
}

}  // namespace desktop
