/*
 * Queues HTTP requests, moves them on through one shared libcurl multi handle, and gives out their
 * replies. Send appends to the client's list; Transfer and WaitForRequests start the transfers and
 * drive them through Perform, which settles the finished ones. Deliver alone updates the state
 * that HttpRequest views read, and then runs the callbacks, so a view does not change between two
 * deliveries.
 */
#include "engine/os/Http.h"

#include <algorithm>
#include <list>

#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"
#include "engine/os/Encoding.h"
#include "engine/os/HttpTransfer.h"

namespace engine {
namespace {

constexpr int kLongestPollMs = 100;

struct Request {
  std::unique_ptr<HttpTransfer> transfer;
  Http::Callback done;
  std::shared_ptr<HttpRequest::State> state = std::make_shared<HttpRequest::State>();
};

struct Client {
  // Declared before the requests so that it is destroyed after them: each HttpTransfer still has
  // to remove its handle from it.
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
  std::list<Request> requests;  // in the order sent
  bool networkDown = false;
};

ProcessLocal<Client> client;

HttpRequest Send(const Object* owner, std::unique_ptr<HttpTransfer> transfer, Http::Callback done) {
  // Fail ends the transfer before it starts, yet the request is queued like the rest, so its
  // callback still waits for Deliver.
  if (client->networkDown) transfer->Fail("The network is down");
  if (owner && done) done = owner->Bind(std::move(done));
  client->requests.push_back({std::move(transfer), std::move(done)});
  return HttpRequest(client->requests.back().state);
}

// Answers whether a transfer is still running.
bool Perform() {
  int running = 0;
  curl_multi_perform(client->multi.get(), &running);
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(client->multi.get(), &left)) {
    if (message->msg == CURLMSG_DONE) HttpTransfer::Of(message->easy_handle).End(message->data.result);
  }
  return running > 0;
}

}  // namespace

const char* ToString(HttpResult result) {
  constexpr const char* kNames[] = {"InProgress", "Success", "ConnectionError", "ProtocolError"};
  return kNames[static_cast<int>(result)];
}

HttpRequest Http::Get(const Object* owner, const std::string& url, Callback done, float timeoutSeconds) {
  return Send(owner, std::make_unique<HttpTransfer>(url, std::nullopt, timeoutSeconds), std::move(done));
}

HttpRequest Http::Post(const Object* owner, const std::string& url, const Form& form, Callback done,
                       float timeoutSeconds) {
  std::string body;
  // The fields a=1 and b=2 become "a=1&b=2". An empty form is still a POST, with an empty body.
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + UrlEncode(name) + "=" + UrlEncode(value);
  return Send(owner, std::make_unique<HttpTransfer>(url, body, timeoutSeconds), std::move(done));
}

void Http::SetNetworkDown(bool down) {
  client->networkDown = down;
}

void Http::WaitForRequests() {
  for (Request& request : client->requests) {
    // Does nothing for a transfer that Transfer or Deliver has added already; the others enter
    // only when their turn comes.
    request.transfer->Start(client->multi.get());
    while (Perform() && !request.transfer->HasEnded()) {
      curl_multi_poll(client->multi.get(), nullptr, 0, kLongestPollMs, nullptr);
    }
  }
}

bool Http::Transfer() {
  if (client->requests.empty()) return false;
  for (Request& request : client->requests) request.transfer->Start(client->multi.get());
  return Perform();
}

void Http::Deliver() {
  Transfer();
  // Taken out first: a callback may send more, and those belong to a later frame.
  std::list<Request> ended;
  for (auto next = client->requests.begin(); next != client->requests.end();) {
    // The iterator moves on before the splice, which carries this request over into the other
    // list.
    const auto request = next++;
    if (request->transfer->HasEnded()) ended.splice(ended.end(), client->requests, request);
    request->transfer->Report(*request->state);
  }
  // By now every ended request has its reply in its state, so a callback can look at the others
  // too.
  for (const Request& request : ended) {
    if (request.done) Guarded("an HTTP reply", [&] { request.done(request.state->reply); });
  }
}

}  // namespace engine
