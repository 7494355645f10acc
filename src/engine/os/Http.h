// The HTTP client. Requests run beside the frames; a reply is delivered at the start of a frame, once, and
// only while the request's owner lives.
//
//   Http::Get(this, url, [this](const HttpReply& reply) { if (reply.Ok()) Show(reply.body); });
//
// From a routine:
//
//   const HttpRequest request = Http::Get(this, url);
//   co_await Until([&] { return request.IsDone(); });
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Object;

enum class HttpResult {
  InProgress,
  Success,
  ConnectionError,  // no answer: unreachable, timed out, bad address or certificate
  ProtocolError,    // answered with a status of 400 or more
};

// "Success", "ConnectionError" and so on.
const char* ToString(HttpResult result);

struct HttpReply {
  HttpResult result = HttpResult::InProgress;
  int status = 0;     // 0 without an answer
  std::string error;  // empty on success
  std::string body;   // bytes; a protocol error has one too

  bool Ok() const { return result == HttpResult::Success; }
};

// A view of one request. Dropping it does not end the request.
class HttpRequest {
 public:
  struct State {
    HttpReply reply;
    float progress = 0;
    std::size_t bytesReceived = 0;
  };

  HttpRequest() = default;
  explicit HttpRequest(std::shared_ptr<const State> state) : state_(std::move(state)) {}

  bool IsDone() const { return Reply().result != HttpResult::InProgress; }
  const HttpReply& Reply() const { return state_->reply; }
  float Progress() const { return state_->progress; }  // 0 to 1
  std::size_t BytesReceived() const { return state_->bytesReceived; }

 private:
  std::shared_ptr<const State> state_ = std::make_shared<State>();
};

class Http {
 public:
  using Callback = std::function<void(const HttpReply&)>;
  using Form = std::vector<std::pair<std::string, std::string>>;

  static constexpr float kTimeoutSeconds = 15;

  // Only http and https addresses are fetched. A null owner stands for the process.
  static HttpRequest Get(const Object* owner, const std::string& url, Callback done = {},
                         float timeoutSeconds = kTimeoutSeconds);
  // Sends the fields URL-encoded as the body.
  static HttpRequest Post(const Object* owner, const std::string& url, const Form& form, Callback done = {},
                          float timeoutSeconds = kTimeoutSeconds);

  // While the network is down, every new request ends in a connection error.
  static void SetNetworkDown(bool down);

  // Blocks until the requests in flight have ended, running them one after the other in the order they were
  // sent. Called after every frame, it makes a run repeatable: the next frame delivers them all in that
  // order.
  static void WaitForRequests();
  // Moves the transfers on without waiting or delivering, and answers whether any is still running.
  static bool Transfer();
  // A step of the frame: moves the transfers on and delivers the replies that are complete.
  static void Deliver();
};

}  // namespace engine
