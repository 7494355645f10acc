#include "local/server/LocalServer.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <regex>
#include <thread>

#include "local/server/Endpoints.h"

namespace local {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kEndpointPath = R"(/{1,2}(\w{1,20}/\w{1,20}))";
constexpr std::size_t kWorkers = 2;
constexpr std::size_t kLargestBody = 64 * 1024;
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
      : now(options.now), endpoints_(options.database, std::move(options.keyCode)) {
    AddRoutes(options.sharePictures);
    http_.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http_.set_keep_alive_max_count(1);  // an idle connection would hold up a worker, and the exit
    http_.set_tcp_nodelay(true);
    http_.set_payload_max_length(kLargestBody);
    port = http_.bind_to_any_port(kLoopback);
    if (port < 0) throw std::runtime_error("the local server cannot listen on " + std::string(kLoopback));
    thread_ = std::jthread([this] {
      http_.listen_after_bind();
      ended_ = true;
    });
  }

  ~Listener() {
    while (!http_.is_running() && !ended_) std::this_thread::yield();  // an earlier stop would be missed
    http_.stop();
  }

  int port = 0;
  std::atomic<std::int64_t> now;

 private:
  void AddRoutes(const std::vector<std::string>& pictures) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      http_.Get("/share/jov_" + std::to_string(i + 1) + R"(\.jpg)",
                [picture = pictures[i]](const httplib::Request&, httplib::Response& response) {
                  response.set_content(picture, "application/octet-stream");
                });
    }
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request, response);
    };
    http_.Get(kEndpointPath, answer);
    http_.Post(kEndpointPath, answer);
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    const Fields query(request.params.begin(), request.params.end());
    const std::scoped_lock lock(mutex_);
    const std::optional<std::string> envelope = endpoints_.Answer(request.matches[1], query, now);
    const std::string callback = FieldOf(query, "jsonp");
    if (!envelope) {
      response.status = kNotFound;
    } else if (IsCallbackName(callback)) {
      response.set_content(callback + "(" + *envelope + ")", "text/javascript; charset=utf-8");
    } else {
      response.set_content(*envelope, "application/json");
    }
  }

  std::mutex mutex_;
  Endpoints endpoints_;
  httplib::Server http_;
  std::atomic<bool> ended_ = false;
  std::jthread thread_;  // last, so that it is joined before the rest goes
};

LocalServer::LocalServer(ServerOptions options) : listener_(std::make_unique<Listener>(std::move(options))) {}

LocalServer::~LocalServer() = default;

std::string LocalServer::Address() const {
  return "http://" + std::string(kLoopback) + ":" + std::to_string(listener_->port);
}

void LocalServer::SetTime(std::int64_t unixSeconds) {
  listener_->now = unixSeconds;
}

}  // namespace local
