// The game killed at random moments of play. Every life notes, after each frame, what the frame left of the
// fields written together (board, hearts, orders); the next life must load, and find on the disk just what
// the last noted frame left, or a frame newer than that when the kill fell while a write was being synced
// (the note follows the write).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "support/PlayTest.h"
#include "torture/Player.h"
#include "torture/Torture.h"

namespace {

using namespace engine;

constexpr const char* kFields[] = {"boardP", "heartP", "orderP", "bagP", "queueP", "taskP"};

std::string Fields() {
  std::string text;
  for (const char* key : kFields) text += Store::GetString(key) + '\x1f';
  return text;
}

std::string Digest(const std::string& text) {
  return std::to_string(std::hash<std::string>{}(text));
}

class KillTest : public testing::TestWithParam<int> {
 protected:
  std::filesystem::path Data() const { return folder_.Path() / "data"; }
  std::filesystem::path Notes() const { return folder_.Path() / "frames"; }
  std::filesystem::path Verdict(int life) const { return folder_.Path() / fmt::format("life-{}", life); }

  // One life of the game, in a child process: checks what it loaded against the last note, then plays on,
  // noting every frame, until it is killed (or, for the last life, reaches the board and ends).
  [[noreturn]] void Live(int life, bool last) {
    int code = 0;
    try {
      app::Options options;
      options.data = Data();
      options.seed = 1'000 * (GetParam() + 1) + life;
      options.now = drive::Driver::kDefaultNow + std::int64_t{life} * 3'600;
      drive::Driver driver(options);
      Files::Write(Verdict(life), Judge());
      const int notes = open(Notes().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      driver.afterFrame = [notes] {
        const std::string line = Digest(Fields()) + '\n';
        if (write(notes, line.data(), line.size()) < 0) std::_Exit(3);
      };
      const auto run = [&driver](std::string_view command) {
        const drive::Answer answer = driver.Run(command).value_or(drive::Answer());
        if (!answer.ok) throw std::runtime_error(fmt::format("{}: {}", command, answer.text));
      };
      if (life == 0) {
        run("store gp_openId P");
        run("store plot 1");
        run("store guideP " + kEveryGuideDone);
      }
      torture::Player player([&driver](std::string_view command) { return *driver.Run(command); },
                             [&driver](int secondsLater) { driver.Restart(secondsLater); });
      if (!player.ReachBoard()) throw std::runtime_error("the board cannot be reached");
      for (int i = 0; i < (last ? 20 : 1'000'000); ++i) run("monkey 10");
    } catch (const std::exception& error) {
      Files::Write(Verdict(-1), error.what());
      code = 2;
    }
    std::_Exit(code);
  }

  // What a new life makes of the store it loaded: "same", "newer", or a fault.
  std::string Judge() const {
    if (Files::Exists(Data() / "store.db.unreadable-1")) return "the store was set aside";
    const std::optional<std::string> notes = Files::Read(Notes());
    if (!notes) return "same";  // the first life
    const std::vector<std::string> lines = Split(Trim(*notes), "\n");
    const std::string loaded = Digest(Fields());
    if (lines.empty() || lines.back() == loaded) return "same";
    if (std::ranges::find(lines, loaded) == lines.end()) return "newer";
    return "an older frame was loaded";
  }

  TempFolder folder_;
};

// Streams of lives, each on a data folder of its own, so that the long form can run them side by side.
constexpr int kStreams = 4;

TEST_P(KillTest, EveryLifeLoadsTheLastFrame) {
  if (GetParam() >= torture::Count(1, kStreams)) GTEST_SKIP() << "the long form runs this stream";
  const int kills = torture::Count(6, 1'000 / kStreams);
  std::mt19937 chance(7 + GetParam());
  int newer = 0;
  int checked = 0;
  for (int life = 0; life <= kills; ++life) {
    const bool last = life == kills;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) Live(life, last);
    if (!last) {
      // Past the boot, mostly: the sanitizers slow it down several times over.
      std::this_thread::sleep_for(std::chrono::milliseconds(150 + chance() % 1'500));
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::string failure = Files::Read(Verdict(-1)).value_or("");
    ASSERT_EQ(failure, "") << "life " << life;
    if (last) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the last life did not end well";
    }
    const std::optional<std::string> verdict = Files::Read(Verdict(life));
    if (!verdict) continue;  // killed before it could look
    ++checked;
    if (*verdict == "newer") {
      ++newer;
    } else {
      ASSERT_EQ(*verdict, "same") << "life " << life;
    }
  }
  std::cout << kills << " kills; " << checked << " lives checked what they loaded; " << newer
            << " found a frame newer than the last note (killed while that frame's write was being synced)\n";
}

INSTANTIATE_TEST_SUITE_P(, KillTest, testing::Range(0, kStreams));

}  // namespace
