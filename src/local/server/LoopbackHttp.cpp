/*
 * Runs a libmicrohttpd daemon and turns its C callbacks into calls of one C++ function. For each
 * request Handle creates an Exchange, fills it over several calls from the query and the form
 * body, and sends the answer once the body has ended; Finish then frees it. The daemon's threads
 * may run the answer function at the same time, so that function must do its own locking.
 */
#include "local/server/LoopbackHttp.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace local {
namespace {

// Goes through the daemon's variable argument list, which converts nothing, so the type has to be
// exactly unsigned.
constexpr unsigned kPatienceSeconds = 10;  // how long a connection may stay silent
constexpr std::size_t kFormChunk = 64 * 1024;

// One request on its way in: what its form body adds to the query, once it has all come.
struct Exchange {
  HttpCall call;
  MHD_PostProcessor* form = nullptr;
  std::size_t received = 0;
  bool tooLarge = false;

  ~Exchange() {
    if (form != nullptr) MHD_destroy_post_processor(form);
  }
};

// The value is null for an argument without "=", which is kept as "". Since emplace does not
// overwrite, the first of a repeated name stays.
MHD_Result AddField(void* fields, MHD_ValueKind, const char* name, const char* value) {
  static_cast<Fields*>(fields)->emplace(name, value != nullptr ? value : "");
  return MHD_YES;
}

// Returning MHD_YES lets the parser go on to the next field, even when this one was not taken.
MHD_Result AddFormField(void* fields, MHD_ValueKind, const char* name, const char*, const char*, const char*,
                        const char* data, std::uint64_t offset, std::size_t size) {
  auto& query = *static_cast<Fields*>(fields);
  // A long value comes in pieces; the first piece of a name that the query already has is not taken.
  if (offset == 0) {
    if (!query.emplace(name, std::string(data, size)).second) return MHD_YES;
  } else if (auto field = query.find(name); field != query.end()) {
    field->second.append(data, size);
  }
  return MHD_YES;
}

// The body is copied because the answer is gone before the daemon has finished sending. Destroying
// the response gives up only this function's reference; the queued one keeps its own.
MHD_Result Send(MHD_Connection* connection, const HttpAnswer& answer) {
  MHD_Response* response = MHD_create_response_from_buffer(
      answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
  if (response == nullptr) return MHD_NO;
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.type.c_str());
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
  const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
  MHD_destroy_response(response);
  return queued;
}

// The daemon calls this once when the head has come, again for each piece of the body, and a last
// time with an upload size of zero. *state carries the Exchange from call to call.
MHD_Result Handle(void* self, MHD_Connection* connection, const char* url, const char* method, const char*,
                  const char* upload, std::size_t* uploadSize, void** state) {
  if (*state == nullptr) {
    auto exchange = std::make_unique<Exchange>();
    exchange->call.method = method;
    exchange->call.path = url;
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, &AddField, &exchange->call.query);
    // Only a form body adds fields; any other body is read and left alone.
    exchange->form = MHD_create_post_processor(connection, kFormChunk, &AddFormField, &exchange->call.query);
    *state = exchange.release();
    // No answer may be queued yet, or the body would not be read. From here on the Exchange
    // belongs to the daemon's state pointer, and Finish deletes it.
    return MHD_YES;
  }
  auto& exchange = *static_cast<Exchange*>(*state);
  if (*uploadSize != 0) {
    exchange.received += *uploadSize;
    // A body of exactly 524288 bytes still passes; one byte more sets the flag for good. The rest
    // is then read and dropped, so that the client gets its 413 after sending everything.
    exchange.tooLarge = exchange.tooLarge || exchange.received > LoopbackHttp::kLargestBody;
    if (!exchange.tooLarge && exchange.form != nullptr) MHD_post_process(exchange.form, upload, *uploadSize);
    *uploadSize = 0;
    // Setting the size to zero tells the daemon that the whole piece was used; otherwise it would
    // offer the remainder again.
    return MHD_YES;
  }
  if (exchange.tooLarge)
    return Send(connection, {.status = MHD_HTTP_CONTENT_TOO_LARGE, .body = "Payload Too Large"});
  return Send(connection, static_cast<const LoopbackHttp*>(self)->Answer(exchange.call));
}

// Called however the request ended, a broken connection included, so it is the one place that
// frees the Exchange.
void Finish(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
  delete static_cast<Exchange*>(*state);
  *state = nullptr;
}

}  // namespace

LoopbackHttp::LoopbackHttp(std::function<HttpAnswer(const HttpCall&)> answer, std::size_t workers)
    : answer_(std::move(answer)) {
  // The port stays zero, which lets the system choose a free one; the daemon is asked below which
  // it got.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A connection's memory holds the request head, so its size is the longest head taken.
  daemon_ = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_POLL | MHD_USE_ERROR_LOG, 0, nullptr,
                             nullptr, &Handle, this, MHD_OPTION_SOCK_ADDR, &address,
                             MHD_OPTION_THREAD_POOL_SIZE, static_cast<unsigned>(workers),
                             MHD_OPTION_CONNECTION_MEMORY_LIMIT, kLargestHead, MHD_OPTION_CONNECTION_TIMEOUT,
                             kPatienceSeconds, MHD_OPTION_NOTIFY_COMPLETED, &Finish, nullptr, MHD_OPTION_END);
  const MHD_DaemonInfo* bound =
      daemon_ != nullptr ? MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT) : nullptr;
  if (bound == nullptr || bound->port == 0) {
    // The destructor does not run for an object whose constructor throws, so the daemon has to be
    // stopped here.
    if (daemon_ != nullptr) MHD_stop_daemon(daemon_);
    throw std::runtime_error("the local server cannot listen on the loopback address");
  }
  port_ = bound->port;
}

LoopbackHttp::~LoopbackHttp() {
  // Waits for the daemon's threads, so after this no call to answer_ is running.
  MHD_stop_daemon(daemon_);
}

HttpAnswer LoopbackHttp::Answer(const HttpCall& call) const {
  try {
    // An exception must not travel through the C library that called Handle, so it ends here as a
    // status 500.
    return answer_(call);
  } catch (const std::exception&) {
    return {.status = MHD_HTTP_INTERNAL_SERVER_ERROR, .body = "Internal Server Error"};
  }
}

}  // namespace local
