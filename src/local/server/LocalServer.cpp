/*
 * Joins the HTTP end to the endpoints and the share pictures. A worker thread of LoopbackHttp
 * calls Listener::Answer, which serves a picture directly or passes an endpoint's query to
 * Endpoints under a mutex, then wraps the envelope as script if a callback was named. The time is
 * the one value that the owner changes while the workers run.
 */
#include "local/server/LocalServer.h"

#include <atomic>
#include <mutex>
#include <regex>

#include "local/server/Endpoints.h"
#include "local/server/LoopbackHttp.h"

namespace local {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kWorkers = 2;
constexpr int kNotFound = 404;

// The name is sent back as script, so only a plain one is taken.
bool IsCallbackName(const std::string& name) {
  static const std::regex kName(R"([A-Za-z_]\w{0,40})");
  return std::regex_match(name, kName);
}

}  // namespace

class LocalServer::Listener {
 public:
  explicit Listener(ServerOptions options)
      : now(options.now),
        pictures_(std::move(options.sharePictures)),
        endpoints_(options.database, std::move(options.keyCode)),
        http_([this](const HttpCall& call) { return Answer(call); }, kWorkers) {}

  int Port() const { return http_.Port(); }

  // Atomic because SetTime writes it from the owner's thread without taking the mutex.
  std::atomic<std::int64_t> now;

 private:
  HttpAnswer Answer(const HttpCall& call) {
    // One or two leading slashes are taken, so "//user/set" reaches the same endpoint as
    // "/user/set".
    static const std::regex kEndpointPath(R"(/{1,2}(\w{1,20}/\w{1,20}))");
    // Numbers run from 1 to 9999 without leading zeros, so std::stoul cannot overflow and number -
    // 1 cannot wrap.
    static const std::regex kPicturePath(R"(/share/jov_([1-9]\d{0,3})\.jpg)");
    std::smatch match;
    if (call.method == "GET" && std::regex_match(call.path, match, kPicturePath)) {
      const std::size_t number = std::stoul(match[1]);
      if (number > pictures_.size()) return {kNotFound};
      return {.type = "application/octet-stream", .body = pictures_[number - 1]};
    }
    if ((call.method != "GET" && call.method != "POST") ||
        !std::regex_match(call.path, match, kEndpointPath)) {
      return {kNotFound};
    }
    // Both workers share one Endpoints, which has no lock of its own. Pictures need none, as they
    // are const.
    const std::scoped_lock lock(mutex_);
    const std::optional<std::string> envelope = endpoints_.Answer(match[1], call.query, now);
    const std::string callback = FieldOf(call.query, "jsonp");
    if (!envelope) return {kNotFound};
    // With a missing or unsuitable callback name the reply is plain JSON, not an error.
    if (IsCallbackName(callback)) {
      return {.type = "text/javascript; charset=utf-8", .body = callback + "(" + *envelope + ")"};
    }
    return {.type = "application/json", .body = *envelope};
  }

  const std::vector<std::string> pictures_;
  std::mutex mutex_;
  Endpoints endpoints_;
  LoopbackHttp http_;  // last, so that its workers end before the rest goes
};

LocalServer::LocalServer(ServerOptions options) : listener_(std::make_unique<Listener>(std::move(options))) {}

// Defined here because the unique_ptr needs the complete Listener to delete it.
LocalServer::~LocalServer() = default;

std::string LocalServer::Address() const {
  return "http://" + std::string(kLoopback) + ":" + std::to_string(listener_->Port());
}

void LocalServer::SetTime(std::int64_t unixSeconds) {
  listener_->now = unixSeconds;
}

}  // namespace local
