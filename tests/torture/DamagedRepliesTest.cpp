// The game server's replies spoiled on their way: a proxy on loopback passes the game's requests to the real
// local server and damages many of the answers, cuts some short and fails others. The game may refuse them,
// with an error line, but never crash or log an exception, and once the network is sound again the board can
// be reached and played.
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <random>
#include <thread>

#include "game/lib/net/KivNetData.h"
#include "local/server/LocalServer.h"
#include "support/PlayTest.h"
#include "torture/Mutator.h"
#include "torture/Player.h"
#include "torture/Torture.h"

namespace {

using namespace engine;

// Forwards each GET or POST to the server given to PassTo and may damage the answer on its way
// back. The HTTP library handles requests on threads of its own, so several can be in Pass at
// once: `mutex_` guards the address, the random generator and the mutator, and the flag and the
// counters are atomic.
class SpoilingProxy {
 public:
  SpoilingProxy() {
    const auto pass = [this](const httplib::Request& request, httplib::Response& reply) {
      Pass(request, reply);
    };
    proxy_.Get(".*", pass);
    proxy_.Post(".*", pass);
    // Bound before the listener thread starts, so that Address() has the real port as soon as the
    // constructor ends.
    port_ = proxy_.bind_to_any_port("127.0.0.1");
    listener_ = std::thread([this] { proxy_.listen_after_bind(); });
  }
  ~SpoilingProxy() {
    // Makes listen_after_bind return; without it the join would wait forever.
    proxy_.stop();
    listener_.join();
  }
  SpoilingProxy(const SpoilingProxy&) = delete;
  SpoilingProxy& operator=(const SpoilingProxy&) = delete;

  std::string Address() const { return fmt::format("http://127.0.0.1:{}", port_); }
  void PassTo(const std::string& server) {
    const std::lock_guard lock(mutex_);
    server_ = server;
  }
  void Spoil(bool spoil) { spoil_ = spoil; }
  int Passed() const { return passed_; }
  int Spoiled() const { return spoiled_; }

 private:
  void Pass(const httplib::Request& request, httplib::Response& reply) {
    std::unique_lock lock(mutex_);
    httplib::Client server(server_);
    // Held only while the address is read: a slow server would otherwise hold up every other
    // request, and PassTo, for as long as the read timeout of 20 s.
    lock.unlock();
    server.set_read_timeout(20);
    const std::string type = request.get_header_value("Content-Type");
    const httplib::Result answer = request.method == "POST"
                                       ? server.Post(request.target, request.body, type.c_str())
                                       : server.Get(request.target);
    ++passed_;
    // No answer at all from the server: counted as passed but not as spoiled, so it cannot satisfy
    // the test's check that replies were damaged.
    if (!answer) {
      reply.status = 502;
      return;
    }
    std::string body = answer->body;
    int status = answer->status;
    if (spoil_) {
      const std::lock_guard lock(mutex_);
      // Of six equal chances, one passes the reply, one fails it, one cuts it and the remaining
      // three mutate it.
      const auto kind = chance_() % 6;
      switch (kind) {
        case 0:  // passed as it came
          break;
        case 1:
          status = 500;
          body = "<html>internal error</html>";
          break;
        case 2:
          // The + 1 lets the whole length be drawn too, and keeps the divisor from being zero for
          // an empty body. Ten bytes are cut to 0 to 10, so a "cut" reply may be whole and still
          // count as spoiled.
          body.resize(chance_() % (body.size() + 1));
          break;
        default:
          body = mutate_(body);
          break;
      }
      if (kind != 0) ++spoiled_;
    }
    reply.status = status;
    reply.set_content(body, answer->get_header_value("Content-Type").c_str());
  }

  std::string server_;
  httplib::Server proxy_;
  std::thread listener_;
  int port_ = 0;
  std::atomic<bool> spoil_ = true;
  std::atomic<int> passed_ = 0;
  std::atomic<int> spoiled_ = 0;
  std::mutex mutex_;
  std::mt19937 chance_{7};
  torture::Mutator mutate_{7};
};

class DamagedReplies : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(DamagedReplies, AreRefusedAndTheGamePlaysOn) {
  const int seed = GetParam();
  // The suite makes seeds 1 to 4; the short form plays 1 and 2, which covers both kinds of player
  // below.
  if (seed > torture::Count(2, 4)) GTEST_SKIP() << "the long form plays this seed";
  const int actions = torture::Count(2000, 20'000);
  SpoilingProxy proxy;
  options.server = proxy.Address();
  options.seed = seed;
  // The first command starts the app, so the options must be set above it. The local server comes
  // after, as it takes its time from the app's clock.
  Play("store plot 1");
  // Declared before the server, so that it is destroyed after it and the database's folder
  // outlasts its user.
  const TempFolder serverFolder;
  local::LocalServer server(local::ServerOptions{.database = serverFolder.Path() / "server.db",
                                                 .keyCode = KivFramework::KivNetData::KEY_CODE(),
                                                 .now = Clock::UnixSeconds()});
  proxy.PassTo(server.Address());
  std::mt19937 chance(seed);
  // Even seeds play a saved player past the guides, odd ones a new player who still meets them.
  if (seed % 2 == 0) Play("store gp_openId P \n store guideP " + kEveryGuideDone);
  Play("until btn_login");

  torture::Player player([this](std::string_view command) { return Try(command); },
                         [this](int secondsLater) { Restart(secondsLater); });
  // About one call in six puts the game away for 10 to 86,409 seconds, up to a day and a little.
  // The server's clock is then set to the game's, which would otherwise run ahead of it.
  const int restarts = player.Monkey(actions, 200, chance, [&] {
    if (chance() % 6 == 0) Play(fmt::format("away {}", 10 + chance() % (24 * 60 * 60)));
    server.SetTime(Clock::UnixSeconds());
  });
  EXPECT_EQ(AskJson("stats")["exceptions"].Or(-1), 0);
  // Guards against an empty success: with no reply damaged, the run would prove nothing.
  EXPECT_GT(proxy.Spoiled(), 0) << "the game never reached its server";

  // From here replies pass unchanged, so a board that cannot be reached or played points to
  // lasting harm from the earlier damage.
  proxy.Spoil(false);
  server.SetTime(Clock::UnixSeconds());
  ASSERT_TRUE(player.ReachBoard()) << "seed " << seed << ": the board cannot be reached";
  EXPECT_TRUE(player.PlayBoard()) << "seed " << seed << ": no drag changes the board";
  std::cout << fmt::format("seed {}: {} actions, {} replies, {} spoiled, {} restarts\n", seed, actions,
                           proxy.Passed(), proxy.Spoiled(), restarts);
}

INSTANTIATE_TEST_SUITE_P(, DamagedReplies, testing::Range(1, 5));

}  // namespace
