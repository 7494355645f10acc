#include "local/server/LoopbackHttp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "engine/os/Encoding.h"

namespace local {
namespace {

constexpr int kPatienceMs = 10'000;  // how long a connection may stay silent
constexpr int kBacklog = 64;
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kLargestDrain = 4 * 1024 * 1024;
constexpr std::string_view kHeadEnd = "\r\n\r\n";

std::string_view Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 413:
      return "Payload Too Large";
    case 414:
      return "URI Too Long";
    case 431:
      return "Request Header Fields Too Large";
    case 501:
      return "Not Implemented";
    default:
      return "Internal Server Error";
  }
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// "a=1&b=x+y" into fields; a name already there keeps its first value.
void AddFields(std::string_view text, Fields& fields) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('&'), text.size());
    const std::string_view pair = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (pair.empty()) continue;
    const std::size_t equals = std::min(pair.find('='), pair.size());
    const std::string_view value = equals < pair.size() ? pair.substr(equals + 1) : std::string_view();
    fields.emplace(engine::UrlDecode(pair.substr(0, equals)), engine::UrlDecode(value));
  }
}

// A path keeps its "+" signs, which only a query reads as blanks.
std::string DecodePath(std::string_view path) {
  std::string kept;
  for (const char c : path) kept += c == '+' ? std::string_view("%2B") : std::string_view(&c, 1);
  return engine::UrlDecode(kept);
}

bool SendAll(int connection, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

void Reply(int connection, const HttpAnswer& answer) {
  SendAll(connection, "HTTP/1.1 " + std::to_string(answer.status) + " " + std::string(Reason(answer.status)) +
                          "\r\nContent-Type: " + answer.type + "\r\nContent-Length: " +
                          std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body);
}

HttpAnswer Plainly(int status) {
  return {status, "text/plain", std::string(Reason(status))};
}

}  // namespace

LoopbackHttp::LoopbackHttp(std::function<HttpAnswer(const HttpCall&)> answer, std::size_t workers)
    : answer_(std::move(answer)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, kBacklog) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      pipe2(wake_, O_CLOEXEC) != 0) {
    const std::string reason = std::strerror(errno);
    if (listener_ >= 0) close(listener_);
    throw std::runtime_error("the local server cannot listen on the loopback address: " + reason);
  }
  port_ = ntohs(address.sin_port);
  for (std::size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

LoopbackHttp::~LoopbackHttp() {
  [[maybe_unused]] const ssize_t written = write(wake_[1], "", 1);
  workers_.clear();
  for (const int descriptor : {listener_, wake_[0], wake_[1]}) close(descriptor);
}

// Each worker takes the next connection there is; the listener does not block, so a worker that loses
// the race to another simply waits again.
void LoopbackHttp::Work() {
  for (;;) {
    pollfd waits[] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (waits[1].revents != 0) return;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Serve(connection);
    // What the client still sends is read and dropped, so that it reads the answer before the close.
    shutdown(connection, SHUT_WR);
    char sink[kChunk];
    for (std::size_t drained = 0; drained < kLargestDrain;) {
      pollfd wait{connection, POLLIN, 0};
      if (poll(&wait, 1, 200) <= 0) break;
      const ssize_t got = recv(connection, sink, sizeof sink, 0);
      if (got <= 0) break;
      drained += static_cast<std::size_t>(got);
    }
    close(connection);
  }
}

void LoopbackHttp::Serve(int connection) {
  std::string bytes;
  // Reads more into `bytes`; false once the client is silent, gone, or the server ends.
  const auto receive = [&] {
    pollfd waits[] = {{connection, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(waits, 2, kPatienceMs) <= 0 || waits[1].revents != 0) return false;
    char chunk[kChunk];
    const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    bytes.append(chunk, static_cast<std::size_t>(got));
    return true;
  };

  std::size_t headEnd = std::string::npos;
  while ((headEnd = bytes.find(kHeadEnd)) == std::string::npos) {
    if (bytes.size() > kLargestHead) {
      return Reply(connection, Plainly(bytes.find("\r\n") == std::string::npos ? 414 : 431));
    }
    if (!receive()) return;
  }
  const std::string_view head = std::string_view(bytes).substr(0, headEnd);

  // "GET /path?query HTTP/1.1", then "Name: value" lines.
  const std::size_t lineEnd = std::min(head.find("\r\n"), head.size());
  const std::string_view line = head.substr(0, lineEnd);
  const std::size_t firstBlank = line.find(' '), lastBlank = line.rfind(' ');
  if (firstBlank == std::string_view::npos || firstBlank == lastBlank ||
      !line.substr(lastBlank + 1).starts_with("HTTP/1.")) {
    return Reply(connection, Plainly(400));
  }
  HttpCall call;
  call.method = line.substr(0, firstBlank);
  // A copy, as reading the body moves the bytes.
  const std::string target(line.substr(firstBlank + 1, lastBlank - firstBlank - 1));

  std::size_t bodyLength = 0;
  bool chunked = false, expectsContinue = false, isForm = false;
  for (std::string_view rest = head.substr(lineEnd); !rest.empty();) {
    rest.remove_prefix(std::min<std::size_t>(2, rest.size()));  // the line break before each header
    const std::size_t end = std::min(rest.find("\r\n"), rest.size());
    const std::string_view header = rest.substr(0, end);
    rest.remove_prefix(end);
    const std::size_t colon = header.find(':');
    if (colon == std::string_view::npos) return Reply(connection, Plainly(400));
    const std::string name = Lower(Trim(header.substr(0, colon)));
    const std::string value = Lower(Trim(header.substr(colon + 1)));
    if (name == "content-length") {
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bodyLength);
      if (error != std::errc() || end != value.data() + value.size()) return Reply(connection, Plainly(400));
    } else if (name == "transfer-encoding") {
      chunked = value != "identity";
    } else if (name == "expect") {
      expectsContinue = value == "100-continue";
    } else if (name == "content-type") {
      isForm = value.starts_with("application/x-www-form-urlencoded");
    }
  }
  if (chunked) return Reply(connection, Plainly(501));
  if (bodyLength > kLargestBody) return Reply(connection, Plainly(413));

  const std::size_t bodyStart = headEnd + kHeadEnd.size();
  if (expectsContinue && bytes.size() < bodyStart + bodyLength &&
      !SendAll(connection, "HTTP/1.1 100 Continue\r\n\r\n")) {
    return;
  }
  while (bytes.size() < bodyStart + bodyLength) {
    if (!receive()) return;
  }

  const std::string_view path = std::string_view(target).substr(0, target.find('?'));
  call.path = DecodePath(path);
  if (path.size() < target.size()) AddFields(std::string_view(target).substr(path.size() + 1), call.query);
  if (isForm) AddFields(std::string_view(bytes).substr(bodyStart, bodyLength), call.query);

  try {
    Reply(connection, answer_(call));
  } catch (const std::exception&) {
    Reply(connection, Plainly(500));
  }
}

}  // namespace local
