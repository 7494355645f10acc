// The two programs as a person starts them: messages and exit codes.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <ctime>

#include "app/App.h"
#include "engine/Engine.h"

namespace {

using namespace engine;
using testing::HasSubstr;

struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

// Each test gets a fresh folder, which serves as working directory, data home and place for the
// input and output files.
class Programs : public testing::Test {
 protected:
  // Runs a program of the build in the test's folder, with no display.
  Outcome Launch(const std::string& commandLine, const std::string& input = "") {
    // The input is both the program's standard input and a file named "in", which a command line
    // can name as a script.
    Files::Write(folder.Path() / "in", input);
    // The shell changes into the folder first, so relative names such as "taken" are looked up
    // there. The display variables are unset to make a missing display certain, and the timeout
    // ends a program that hangs after 60 seconds.
    const std::string shell = fmt::format(
        "cd '{}' && XDG_DATA_HOME=$PWD timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
        "'{}'/{} <in >out 2>err",
        folder.Path().string(), DRIFTWOOD_PROGRAMS, commandLine);
    const int status = std::system(shell.c_str());
    return {WEXITSTATUS(status), *Files::Read(folder.Path() / "out"), *Files::Read(folder.Path() / "err")};
  }

  TempFolder folder;
};

TEST_F(Programs, RefuseToStartWithAClearMessage) {
  // Holds the folder "taken" for the whole test, which the last case needs to meet a running copy.
  const app::App firstCopy({.data = folder.Path() / "taken"});
  // A command line that cannot be accepted exits with 2, a failure of the surroundings with 1. In
  // "in/below" the parent is the input file, so no folder can be made there. The offset limits are
  // 12 hours behind UTC and 14 ahead, and -50000 lies below the lower one.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"driftwood --size 12", 2, "is not WxH"},
      {"driftwood --platform toaster", 2, "neither android nor desktop"},
      {"driftwood --server ftp://x", 2, "not an http"},
      {"driftwood --hot-update /ServerInfo.xml", 2, "not an http"},
      {"driftwood --assets nowhere", 2, "nowhere"},
      {"driftwood --seed 1", 2, "--seed"},
      {"driftwood-drive --now soon", 2, "--now"},
      {"driftwood --utc-offset 8h", 2, "--utc-offset: 8h is not a whole number of seconds"},
      {"driftwood-drive --utc-offset=-50000", 2, "from -43200 to 50400"},
      {"driftwood-drive missing.drive", 2, "missing.drive"},
      {"driftwood", 1, "display"},
      {"driftwood --data in/below", 1, "cannot use the data folder"},
      {"driftwood-drive --data taken", 1, "another copy of the game is running"},
  };
  for (const auto& [commandLine, exitCode, message] : cases) {
    const Outcome outcome = Launch(commandLine);
    EXPECT_EQ(outcome.exitCode, exitCode) << commandLine;
    EXPECT_THAT(outcome.err, HasSubstr(message)) << commandLine;
  }
}

TEST_F(Programs, TheDeviceKeepsTheTimeZoneItIsGivenOnEitherClock) {
  const std::int64_t now = 1'800'000'000;
  // Asked for the very moment under test, because daylight saving can change the system's offset
  // during the year.
  const auto systemOffset = [](std::int64_t moment) {
    const auto time = static_cast<std::time_t>(moment);
    std::tm local{};
    localtime_r(&time, &local);
    return local.tm_gmtoff;
  };
  // Start time, offset and whether the real clock is expected. The offsets 28800 and -36000 are 8
  // hours ahead of UTC and 10 behind.
  const std::tuple<std::optional<std::int64_t>, std::optional<int>, bool> cases[] = {
      {now, std::nullopt, false},
      {now, -36000, false},
      {now, 28800, false},
      {std::nullopt, 28800, true},
      {std::nullopt, std::nullopt, true}};
  for (const auto& [start, offset, real] : cases) {
    const app::App game({.data = folder.Path() / "zone", .now = start, .utcOffset = offset});
    const std::int64_t unix = Clock::UnixSeconds();
    // A given start is read back exactly, so the simulated clock has not moved on by itself.
    EXPECT_EQ(unix == now, !real);
    // A given offset wins on either clock. Without one the real clock follows the system's zone
    // and the simulated one stays at UTC, so runs do not depend on the machine.
    const std::int64_t expected = offset ? *offset : real ? systemOffset(unix) : 0;
    EXPECT_EQ(Clock::LocalSecondsAt(unix) - unix, expected) << offset.value_or(-1);
    // Converting to local time and back must give the same moment.
    EXPECT_EQ(Clock::UnixSecondsAt(Clock::LocalSecondsAt(unix)), unix);
  }
}

TEST_F(Programs, AnErrorEndsAScriptButNotAConversation) {
  // The comment and the blank line get no reply, so five lines lead to at most three replies.
  const std::string commands = "# a comment\n\nstore a 1\njump\nstored a\n";
  const Outcome conversation = Launch("driftwood-drive", commands);
  // Read from standard input, the commands go on after the error: the last one still finds the
  // stored value, and the exit code is 0.
  EXPECT_EQ(conversation.out, "ok\nerror there is no command jump\nok 1\n");
  EXPECT_EQ(conversation.exitCode, 0);
  // Named as a file, the same commands stop at the error, so "stored a" gets no reply and the exit
  // code is 1.
  const Outcome script = Launch("driftwood-drive in", commands);
  EXPECT_EQ(script.out, "ok\nerror there is no command jump\n");
  EXPECT_EQ(script.exitCode, 1);
}

TEST_F(Programs, TheSameSeedGivesTheSameRun) {
  const std::string commands = "wait 1\nmonkey 60\nstats\nnodes\n";
  const std::string first = Launch("driftwood-drive --seed 7", commands).out;
  // Makes sure that the random input raised no exceptions, and that the output compared below
  // holds real statistics.
  EXPECT_THAT(first, HasSubstr(R"("exceptions":0)"));
  EXPECT_EQ(Launch("driftwood-drive --seed 7", commands).out, first);
  // Without this check a program that ignored its seed would pass too.
  EXPECT_NE(Launch("driftwood-drive --seed 8", commands).out, first);
}

}  // namespace
