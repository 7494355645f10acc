// The HTTP end of the local game server: a libmicrohttpd daemon on a free loopback port. Its requests carry
// whole player records in the query, so it takes request heads far longer than general servers do.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "local/server/Protocol.h"

struct MHD_Daemon;

namespace local {

struct HttpCall {
  std::string method;  // "GET", "POST", ...
  std::string path;    // URL-decoded, without the query
  Fields query;        // from the query and a form body; the first of a repeated name holds
};

struct HttpAnswer {
  int status = 200;
  std::string type = "text/plain";
  std::string body;
};

class LoopbackHttp {
 public:
  // The longest request head and the longest body taken, in bytes; longer ones are answered 414 or 413.
  static constexpr std::size_t kLargestHead = 512 * 1024;
  static constexpr std::size_t kLargestBody = 512 * 1024;

  // Answers on `workers` threads of its own until destroyed. Throws std::runtime_error when it cannot listen.
  LoopbackHttp(std::function<HttpAnswer(const HttpCall&)> answer, std::size_t workers);
  ~LoopbackHttp();
  LoopbackHttp(const LoopbackHttp&) = delete;
  LoopbackHttp& operator=(const LoopbackHttp&) = delete;

  int Port() const { return port_; }
  // What the daemon's threads call; answers with the error page of a status when the answer throws.
  HttpAnswer Answer(const HttpCall& call) const;

 private:
  std::function<HttpAnswer(const HttpCall&)> answer_;
  MHD_Daemon* daemon_ = nullptr;
  int port_ = 0;
};

}  // namespace local
