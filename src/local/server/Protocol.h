// The values that the parts of the local server pass around. docs/protocol.md describes the wire.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace local {

// The named texts of a query, of a request's content or of a player record.
using Fields = std::map<std::string, std::string>;

// The field's text, or "" when it is missing.
inline std::string FieldOf(const Fields& fields, const std::string& name) {
  const auto found = fields.find(name);
  return found == fields.end() ? "" : found->second;
}

// The "code" of a reply.
enum class Code {
  Ok = 0,
  Malformed = 1,
  NotLoggedIn = 2,
  WrongTokenOrMark = 3,
  RepeatedMessage = 4,
  ServerFailure = 5,
};

// Thrown to answer a request with an error code.
struct Refusal : std::runtime_error {
  Refusal(Code code, const std::string& reason) : std::runtime_error(reason), code(code) {}

  Code code;
};

}  // namespace local
