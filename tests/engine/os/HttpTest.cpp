/*
 * Runs a real HTTP server on a thread of the test process and sends the engine's requests to it.
 * Transfers end in the background, but replies and callbacks are handed over during a frame, so
 * the tests first call WaitForRequests() and then Frames().
 */
#include <httplib.h>

#include <latch>
#include <thread>

#include "support/EngineTest.h"

namespace engine {
namespace {

class HttpTest : public EngineTest {
 protected:
  HttpTest() {
    // One request per connection, so that no idle connection keeps a server thread waiting.
    server_.set_keep_alive_max_count(1);
    server_.Get("/echo/(.*)", [](const auto& request, auto& reply) { reply.body = request.matches[1]; });
    server_.Post("/form",
                 [](const auto& request, auto& reply) { reply.body = request.get_param_value("a b"); });
    server_.Get("/slow", [](const auto&, auto& reply) {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      reply.body = "slow";
    });
    // Sends a quarter of its body and then nothing until the test is over.
    server_.Get("/stall", [this](const auto&, httplib::Response& reply) {
      reply.set_content_provider(16, "text/plain", [this](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("1234", 4);
        over_.wait();
        return false;
      });
    });
    // The port is bound before the thread starts, so the address is known at once and tests can
    // run side by side.
    base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~HttpTest() override {
    // The latch must open first: a handler still waiting in /stall would keep the server from
    // finishing, and joining thread_ would hang.
    over_.count_down();
    server_.stop();
  }

  HttpReply Await(const HttpRequest& request) {
    Http::WaitForRequests();
    // The transfer is over by now, yet the request is not done until a frame delivers it.
    EXPECT_FALSE(request.IsDone());
    Frames();
    return request.Reply();
  }

  std::string base;

 private:
  std::latch over_{1};
  httplib::Server server_;
  std::jthread thread_;
};

TEST_F(HttpTest, TellsTheOutcomesApart) {
  // A 404 is an answer and thus a ProtocolError. An address without a host and a scheme other than
  // HTTP fail like an unreachable server.
  const std::pair<std::string, HttpResult> cases[] = {
      {base + "/echo/x", HttpResult::Success},
      {base + "/missing", HttpResult::ProtocolError},
      {"http://127.0.0.1:1/", HttpResult::ConnectionError},
      {"/user/set", HttpResult::ConnectionError},
      {"file:///etc/passwd", HttpResult::ConnectionError},
  };
  for (const auto& [url, result] : cases) {
    const HttpReply reply = Await(Http::Get(this, url));
    EXPECT_EQ(reply.result, result) << url;
    EXPECT_EQ(reply.error.empty(), reply.Ok()) << url;
  }
  EXPECT_EQ(Await(Http::Post(this, base + "/form", {{"x", ""}, {"a b", "1&2=é"}})).body, "1&2=é");
  EXPECT_EQ(Await(Http::Get(this, base + "/stall", {}, 0.05f)).result, HttpResult::ConnectionError);

  Http::SetNetworkDown(true);
  EXPECT_EQ(Await(Http::Get(this, base + "/echo/x")).result, HttpResult::ConnectionError);
  Http::SetNetworkDown(false);
  EXPECT_EQ(Await(Http::Get(this, base + "/echo/x")).body, "x");
}

TEST_F(HttpTest, DeliversInTheOrderSentAndOnlyToLivingOwners) {
  std::string seen;
  const auto note = [&](const HttpReply& reply) { seen += reply.body + " "; };
  auto owner = std::make_unique<Object>();
  // The first callback destroys its own owner, sends another request and throws. The orphan's
  // reply must then be dropped, the quick one still arrive in the same frame, and the new request
  // wait for a later one.
  Http::Get(owner.get(), base + "/slow", [&](const HttpReply& reply) {
    owner.reset();
    note(reply);
    Http::Get(this, base + "/echo/later", note);
    throw std::runtime_error("a faulty callback");
  });
  Http::Get(owner.get(), base + "/echo/orphan", note);
  // Without an owner the reply depends on no object's life. It is ready before the slow one but
  // must not overtake it.
  Http::Get(nullptr, base + "/echo/quick", note);
  Http::WaitForRequests();
  Frames();
  EXPECT_EQ(seen, "slow quick ");
  EXPECT_EQ(TakeExceptions(), 1);
  Http::WaitForRequests();
  Frames(2);
  EXPECT_EQ(seen, "slow quick later ");
}

TEST_F(HttpTest, FramesGoOnAndShowTheProgress) {
  const HttpRequest request = Http::Get(this, base + "/stall");
  while (request.BytesReceived() < 4 && !request.IsDone()) Frames();
  EXPECT_FALSE(request.IsDone());
  // 4 of the 16 promised bytes have come.
  EXPECT_EQ(request.Progress(), 0.25f);
}

}  // namespace
}  // namespace engine
