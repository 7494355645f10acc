/*
 * Runs one request on a libcurl easy handle and gathers its answer. The constructor sets up the
 * handle, Start adds it to the multi handle, Receive collects the body as bytes arrive, and End or
 * Fail settles the result. A result other than InProgress marks the transfer as ended; Report then
 * moves the reply out, so it can be handed over just once.
 */
#include "engine/os/HttpTransfer.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 400;

bool IsLoopback(const std::string& url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& url, const std::optional<std::string>& body,
                           float timeoutSeconds) {
  curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMostRedirects);
  // libcurl takes 0 as no time limit, so a tiny timeout such as 0.0004 seconds becomes 1 ms
  // instead.
  curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  // Of reads this pointer back, so the object must stay at its address while the handle lives.
  curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Receive);
  if (IsLoopback(url)) curl_easy_setopt(handle_, CURLOPT_PROXY, "");  // whatever the environment names
  // Copied by libcurl, because the caller's string may be gone before the transfer starts.
  if (body) curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, body->c_str());
}

HttpTransfer::~HttpTransfer() {
  if (multi_) curl_multi_remove_handle(multi_, handle_);
  curl_easy_cleanup(handle_);
}

HttpTransfer& HttpTransfer::Of(CURL* handle) {
  void* transfer = nullptr;
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
  return *static_cast<HttpTransfer*>(transfer);
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
  static_cast<HttpTransfer*>(transfer)->reply_.body.append(bytes, count);
  // Any other number would make libcurl abort the transfer.
  return count;
}

void HttpTransfer::Start(CURLM* multi) {
  if (multi_ || HasEnded()) return;
  const CURLMcode code = curl_multi_add_handle(multi, handle_);
  if (code != CURLM_OK) return Fail(curl_multi_strerror(code));
  multi_ = multi;
}

void HttpTransfer::End(CURLcode code) {
  if (code != CURLE_OK) return Fail(curl_easy_strerror(code));
  long status = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  reply_.status = static_cast<int>(status);
  // To libcurl a 404 is a completed transfer, so the status decides here: 399 is a success, 404 a
  // protocol error that keeps its body.
  reply_.result = status < kFirstErrorStatus ? HttpResult::Success : HttpResult::ProtocolError;
  if (!reply_.Ok()) reply_.error = "HTTP status " + std::to_string(status);
}

void HttpTransfer::Fail(std::string error) {
  // Replaces the whole reply, so a body that broke off midway is dropped and the status goes back
  // to 0.
  reply_ = {.result = HttpResult::ConnectionError, .error = std::move(error)};
}

void HttpTransfer::Report(HttpRequest::State& state) {
  state.bytesReceived = reply_.body.size();
  if (HasEnded()) {
    state.progress = 1;
    state.reply = std::move(reply_);
    return;
  }
  curl_off_t length = 0;
  // The length is -1 when it is unknown, and the progress then stays as it was. With 500 of 2000
  // bytes it is 0.25.
  curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length > 0) state.progress = std::min(1.f, float(state.bytesReceived) / float(length));
}

}  // namespace engine
