// A SQLite database file whose transactions are synced to disk. Values reach a statement only as bound
// parameters. Every failure throws SqliteError.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(const std::string& message, bool damaged) : std::runtime_error(message), damaged_(damaged) {}

  // The file's contents are at fault, as opposed to the disk or its permissions.
  bool IsDamaged() const { return damaged_; }

 private:
  bool damaged_;
};

// Whether other processes may open the file while it is open here. A file of one process keeps the index of
// its write-ahead log in memory, where a file that turns unwritable cannot take it away: a shared one maps
// it from a file beside the database, and a process whose mapped page cannot be written dies of a bus error.
enum class SqliteSharing { Shared, OneProcess };

class Sqlite {
 public:
  using Row = std::vector<std::string>;

  // Opens or creates the file and runs `schema`. A damaged file is first set aside under another name, which
  // is logged.
  Sqlite(const std::filesystem::path& file, const char* schema,
         SqliteSharing sharing = SqliteSharing::Shared);
  ~Sqlite();
  Sqlite(const Sqlite&) = delete;
  Sqlite& operator=(const Sqlite&) = delete;

  // Runs one statement with a text for each "?" and gives its rows.
  std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});
  // Keeps all that `work` writes, or nothing of it when it throws.
  void Transaction(const std::function<void()>& work);

 private:
  void Open(const std::filesystem::path& file, const char* schema, SqliteSharing sharing);
  void Close();
  void Check(int code) const;

  sqlite3* db_ = nullptr;
};

}  // namespace engine
