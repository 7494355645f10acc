// The game, logging and picture server for one player's machine. It listens on a free loopback port, on
// threads of its own, for as long as this object lives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace local {

struct ServerOptions {
  std::filesystem::path database;
  std::string keyCode;                     // the prefix of the request mark, as the client has it
  std::vector<std::string> sharePictures;  // file contents, served as "share/jov_1.jpg" and on
  std::int64_t now = 0;                    // Unix seconds
};

class LocalServer {
 public:
  // Throws std::runtime_error when the database or the port cannot be had.
  explicit LocalServer(ServerOptions options);
  ~LocalServer();

  // Such as "http://127.0.0.1:40123".
  std::string Address() const;
  // The server has no clock of its own, so that it follows a simulated one.
  void SetTime(std::int64_t unixSeconds);

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace local
