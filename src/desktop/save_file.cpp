#include "desktop/save_file.h"

#include <sqlite3.h>

#include <memory>

namespace desktop {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Database open(const std::filesystem::path& file, int flags) {
  sqlite3* handle = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
  Database database(handle, sqlite3_close);
  if (status != SQLITE_OK) database.reset();
  return database;
}

Statement prepare(const Database& database, const char* sql) {
  sqlite3_stmt* handle = nullptr;
  sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr);
  return {handle, sqlite3_finalize};
}

bool execute(const Database& database, const char* sql) {
  return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string textOf(const Statement& statement) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  return text ? text : "";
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

// Closing the database rolls back a transaction that has failed half way.
bool write(const Database& database, const SavedValues& changes, const SavedValues& all) {
  if (!database || !execute(database,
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
  for (const auto& [key, value] : changes) {
    sqlite3_bind_text(put.get(), 1, key.c_str(), -1, nullptr);
    sqlite3_bind_int(put.get(), 2, value);
    if (sqlite3_step(put.get()) != SQLITE_DONE) return false;
    sqlite3_reset(put.get());
  }
  sqlite3_bind_int64(seal.get(), 1, checksum(all));
  return sqlite3_step(seal.get()) == SQLITE_DONE && execute(database, "COMMIT");
}

}  // namespace

std::optional<SavedValues> readSaveFile(const std::filesystem::path& file) {
  // Writable, so that a transaction cut off by a crash can be rolled back.
  const Database database = open(file, SQLITE_OPEN_READWRITE);
  if (!database) return std::nullopt;
  const int wasReadOnly = sqlite3_db_readonly(database.get(), "main");
  const Statement check = prepare(database, "PRAGMA integrity_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW || textOf(check) != "ok")
    return std::nullopt;
  // One byte of the header can pass that check and forbid every write to come.
  if (sqlite3_db_readonly(database.get(), "main") != wasReadOnly) return std::nullopt;

  const Statement rows = prepare(database, "SELECT key, value FROM entries");
  const Statement seal = prepare(database, "SELECT value FROM checksum");
  if (!rows || !seal || sqlite3_step(seal.get()) != SQLITE_ROW) return std::nullopt;
  SavedValues values;
  while (sqlite3_step(rows.get()) == SQLITE_ROW) {
    values[textOf(rows)] = sqlite3_column_int(rows.get(), 1);
  }
  if (sqlite3_column_int64(seal.get(), 0) != checksum(values)) return std::nullopt;
  return values;
}

bool replaceSaveFile(const std::filesystem::path& file, const SavedValues& all) {
  const std::string draft = file.string() + ".new";
  std::error_code error;
  // A journal left over from another file would be played into this one.
  for (const std::string& stale : {draft, draft + "-journal"})
    std::filesystem::remove(stale, error);
  if (!write(open(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), all, all)) return false;
  std::filesystem::remove(file.string() + "-journal", error);
  std::filesystem::rename(draft, file, error);
  return !error;
}

bool updateSaveFile(const std::filesystem::path& file, const SavedValues& changes,
                    const SavedValues& all) {
  return write(open(file, SQLITE_OPEN_READWRITE), changes, all);
}

}  // namespace desktop
