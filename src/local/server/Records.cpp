/*
 * Keeps accounts, player fields, payments and reports in one SQLite database, whose schema is
 * applied on opening. The primary keys and the unique "openid" do much of the work: they let
 * SignIn and AddPayment be repeated without effect and let Save overwrite single fields. Changes
 * of several statements run in a transaction, so they take hold together or not at all.
 */
#include "local/server/Records.h"

namespace local {
namespace {

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    pid INTEGER PRIMARY KEY, openid TEXT NOT NULL UNIQUE, created INTEGER NOT NULL, saves INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS fields (
    pid INTEGER, name TEXT, value TEXT NOT NULL, PRIMARY KEY (pid, name)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS payments (
    pid INTEGER, order_id TEXT, details TEXT NOT NULL, PRIMARY KEY (pid, order_id));
  CREATE TABLE IF NOT EXISTS reports (
    kind TEXT, number INTEGER, time INTEGER NOT NULL, details TEXT NOT NULL, PRIMARY KEY (kind, number));
)";

// Both numbers are texts because statement parameters are passed as texts; SQLite converts them
// where it stores or calculates.
constexpr const char* kFirstPid = "10001";
constexpr const char* kReportsKept = "1000";

}  // namespace

Records::Records(const std::filesystem::path& file) : database_(file, kSchema) {}

Account Records::SignIn(const std::string& openId, std::int64_t now) {
  // An aggregate gives one row even from an empty table, where max(pid) is null and the first
  // player gets 10001, the next 10002. For a known "openid" the unique constraint makes the insert
  // do nothing, so the old pid and creation time remain.
  database_.Run("INSERT OR IGNORE INTO accounts SELECT ifnull(max(pid) + 1, ?), ?, ?, 0 FROM accounts",
                {kFirstPid, openId, std::to_string(now)});
  return AccountOf(database_.Run("SELECT pid FROM accounts WHERE openid = ?", {openId}).at(0).at(0));
}

Account Records::AccountOf(const std::string& pid) {
  const auto row = database_.Run("SELECT openid, created, saves FROM accounts WHERE pid = ?", {pid}).at(0);
  return {pid, row[0], std::stoll(row[1]), std::stoi(row[2])};
}

Fields Records::Load(const std::string& pid) {
  Fields fields;
  for (const auto& row : database_.Run("SELECT name, value FROM fields WHERE pid = ?", {pid})) {
    fields[row[0]] = row[1];
  }
  return fields;
}

void Records::Save(const std::string& pid, const Fields& fields) {
  // The fields and the count of saves change together. Fields that are not named keep their stored
  // values.
  database_.Transaction([&] {
    for (const auto& [name, value] : fields) {
      database_.Run("REPLACE INTO fields VALUES (?, ?, ?)", {pid, name, value});
    }
    database_.Run("UPDATE accounts SET saves = saves + 1 WHERE pid = ?", {pid});
  });
}

void Records::AddPayment(const std::string& pid, const std::string& orderId, const std::string& details) {
  database_.Run("INSERT OR IGNORE INTO payments VALUES (?, ?, ?)", {pid, orderId, details});
}

void Records::AddReport(const std::string& kind, std::int64_t now, const std::string& details) {
  database_.Transaction([&] {
    // Each kind is numbered by itself from 1. The trimming below removes only the lowest numbers,
    // so the highest stays and no number is given twice.
    database_.Run(
        "INSERT INTO reports SELECT ?1, ifnull(max(number), 0) + 1, ?2, ?3 FROM reports WHERE kind = ?1",
        {kind, std::to_string(now), details});
    // With 1001 as the highest number, 1001 - 1000 = 1, so report 1 goes and 1000 remain. Up to
    // 1000 the limit is zero or less and nothing is deleted.
    database_.Run(
        "DELETE FROM reports WHERE kind = ?1 AND number <= (SELECT max(number) FROM reports WHERE kind = ?1) "
        "- ?2",
        {kind, kReportsKept});
  });
}

}  // namespace local
