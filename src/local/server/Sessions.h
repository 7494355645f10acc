// Who is logged in: issues tokens, and opens the requests that were made with them. Tokens are never stored.
#pragma once

#include <compare>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "local/server/Protocol.h"

namespace local {

// When a request was sent, which need not be the order of arrival.
struct SendOrder {
  int session = 0;
  int message = 0;

  auto operator<=>(const SendOrder&) const = default;
};

// A request that has proved to come from a logged-in player.
struct PlayerRequest {
  std::string pid;
  Fields content;
  SendOrder sent;
};

class Sessions {
 public:
  static constexpr int kStartingMessageNumber = 0;  // the first request carries the next one

  explicit Sessions(std::string keyCode) : keyCode_(std::move(keyCode)) {}

  // Starts a session and gives its token.
  std::string Start(const std::string& pid);
  // Checks the token, mark and message number of a request. Throws a Refusal.
  PlayerRequest Open(const Fields& query);
  // The content of a login, which is plain unless the client still holds a token. Throws a Refusal.
  Fields OpenLogin(const Fields& query);

 private:
  struct Session {
    int serial;
    std::string token;
    std::set<int> seenMessages;
  };

  std::string keyCode_;
  int started_ = 0;
  // Newest first. The last few stay valid: requests may be in flight, or a login's reply may have been lost.
  std::map<std::string, std::deque<Session>> byPlayer_;
};

}  // namespace local
