// What the game and logging server does for each endpoint, apart from HTTP.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>

#include "local/server/Records.h"
#include "local/server/Sessions.h"

namespace local {

class Endpoints {
 public:
  Endpoints(const std::filesystem::path& database, std::string keyCode);

  // The reply's JSON envelope, or nothing when there is no such endpoint. `now` is in Unix seconds.
  std::optional<std::string> Answer(const std::string& endpoint, const Fields& query, std::int64_t now);

 private:
  // Each gives the reply's "data", or throws a Refusal.
  nlohmann::json Login(const Fields& query);
  nlohmann::json GetAll(const Fields& query);
  nlohmann::json Set(const Fields& query);
  nlohmann::json Payed(const Fields& query);
  nlohmann::json Activities(const Fields& query);
  nlohmann::json LastOperations(const Fields& query);
  nlohmann::json Question(const Fields& query);
  nlohmann::json Report(const std::string& kind, Fields query);

  Records records_;
  Sessions sessions_;
  std::map<std::pair<std::string, std::string>, SendOrder> lastWrites_;  // by player and field
  std::int64_t now_ = 0;
};

}  // namespace local
