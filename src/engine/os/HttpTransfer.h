// One request as libcurl runs it. Private to Http.
#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

#include "engine/os/Http.h"

namespace engine {

class HttpTransfer {
 public:
  // With a body it is a POST.
  HttpTransfer(const std::string& url, const std::optional<std::string>& body, float timeoutSeconds);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // The transfer that a handle of a multi handle belongs to.
  static HttpTransfer& Of(CURL* handle);

  // Does nothing when it has started or ended already.
  void Start(CURLM* multi);
  void End(CURLcode code);
  void Fail(std::string error);

  bool HasEnded() const { return reply_.result != HttpResult::InProgress; }
  // Updates the progress, and hands over the reply once it has ended.
  void Report(HttpRequest::State& state);

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);

  CURL* handle_ = curl_easy_init();
  CURLM* multi_ = nullptr;
  HttpReply reply_;
};

}  // namespace engine
