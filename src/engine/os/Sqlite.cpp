/*
 * Opens an SQLite database, checks it before use, and runs statements whose results come back as
 * text. When the file proves damaged, the constructor keeps it under another name and starts a
 * fresh one. Check turns SQLite's error codes into SqliteError, and Transaction rolls back on any
 * exception.
 */
#include "engine/os/Sqlite.h"

#include <sqlite3.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/os/Files.h"

namespace engine {
namespace {

// Moves the file and its journal to the first name of the form "file.unreadable-N" that is free.
std::string SetAside(const std::string& file) {
  std::string aside;
  for (int number = 1; aside.empty() || Files::Exists(aside); ++number) {
    aside = file + ".unreadable-" + std::to_string(number);
  }
  if (!Files::Move(file, aside)) throw SqliteError("it is unreadable and cannot be set aside", true);
  // A journal left behind would be taken for the new file's own. Either may be missing, so the
  // results are ignored.
  for (const char* journal : {"-wal", "-shm"}) Files::Move(file + journal, aside + journal);
  return aside;
}

}  // namespace

Sqlite::Sqlite(const std::filesystem::path& file, const char* schema, SqliteSharing sharing) {
  try {
    try {
      Open(file, schema, sharing);
    } catch (const SqliteError& error) {
      if (!error.IsDamaged()) throw;
      Close();
      Log::Error(file.string() + " is unreadable (" + error.what() + ") and was set aside as " +
                 SetAside(file));
      Open(file, schema, sharing);
    }
  } catch (const SqliteError& error) {
    // The destructor does not run when the constructor throws, so the handle is closed here.
    // Errors from SetAside and from the second Open arrive here too.
    Close();
    throw SqliteError("cannot open " + file.string() + ": " + error.what(), error.IsDamaged());
  }
}

Sqlite::~Sqlite() {
  Close();
}

void Sqlite::Open(const std::filesystem::path& file, const char* schema, SqliteSharing sharing) {
  Check(sqlite3_open(file.c_str(), &db_));
  // Before the first read, which would map the log's index.
  if (sharing == SqliteSharing::OneProcess) Run("PRAGMA locking_mode = EXCLUSIVE");
  // Until the file has proved sound, closing it must not write to it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Gives a single row, "ok" for a sound file. A file that is no database at all makes Run throw
  // instead, and that counts as damage too.
  const std::string verdict = Run("PRAGMA quick_check(1)").at(0).at(0);
  if (verdict != "ok") throw SqliteError(verdict, true);
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = FULL");
  // Runs at every opening, also on a file that has its tables already, so the schema must bear
  // repetition. Unlike Run, this call executes several statements in one text.
  Check(sqlite3_exec(db_, schema, nullptr, nullptr, nullptr));
  // From here on, closing may write the log back into the file again.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// Can be called twice or after a failed opening, since SQLite ignores a null handle.
void Sqlite::Close() {
  sqlite3_close(db_);
  db_ = nullptr;
}

void Sqlite::Check(int code) const {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  throw SqliteError(sqlite3_errmsg(db_), code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

std::vector<Sqlite::Row> Sqlite::Run(const char* sql, std::initializer_list<std::string_view> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  int index = 0;
  for (const std::string_view text : parameters) {
    const char* bytes = text.empty() ? "" : text.data();  // a null pointer would bind NULL
    // Parameters count from 1. SQLite keeps the pointer without copying, which works because the
    // texts outlive the statement.
    Check(sqlite3_bind_text64(statement, ++index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  std::vector<Row> rows;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      // The text is asked for before its byte count, since the conversion to text can change the
      // count. NULL comes back as an empty string.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
  }
  Check(code);
  return rows;
}

void Sqlite::Transaction(const std::function<void()>& work) {
  // Takes the write lock up front, so a competing writer is met before the work begins. It stands
  // outside the try, so a nested call fails here without itself rolling back the outer
  // transaction.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Run could throw here and replace the error that is being passed on.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);  // some errors have rolled back already
    throw;
  }
}

}  // namespace engine
