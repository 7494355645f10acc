// A small HTTP/1.1 server on a free loopback port, for the local game server. Its requests carry whole
// player records in the query, so it takes request lines far longer than general servers do. Each
// connection serves one request and is closed.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "local/server/Protocol.h"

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

 private:
  void Work();
  void Serve(int connection);

  std::function<HttpAnswer(const HttpCall&)> answer_;
  int listener_ = -1;
  int wake_[2] = {-1, -1};  // written once to end the workers
  int port_ = 0;
  std::vector<std::jthread> workers_;
};

}  // namespace local
