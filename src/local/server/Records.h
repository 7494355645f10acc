// What the local server remembers between runs: accounts, player records, payments and reports.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/os/Sqlite.h"
#include "local/server/Protocol.h"

namespace local {

struct Account {
  std::string pid;
  std::string openId;
  std::int64_t created = 0;  // Unix seconds
  int saves = 0;             // accepted "user/set" requests
};

class Records {
 public:
  explicit Records(const std::filesystem::path& file);

  // The account of a platform id, made now if there is none.
  Account SignIn(const std::string& openId, std::int64_t now);
  Account AccountOf(const std::string& pid);

  Fields Load(const std::string& pid);
  void Save(const std::string& pid, const Fields& fields);

  // A payment whose order id is known already changes nothing.
  void AddPayment(const std::string& pid, const std::string& orderId, const std::string& details);
  // Only the newest reports of each kind are kept.
  void AddReport(const std::string& kind, std::int64_t now, const std::string& details);

 private:
  engine::Sqlite database_;
};

}  // namespace local
