// Random play by a player with no idea, with the network failing and the device put away now and then:
// nothing may crash or log an exception, and afterwards the board can still be reached and played.
#include <random>

#include "support/PlayTest.h"
#include "torture/Player.h"
#include "torture/Torture.h"

namespace {

constexpr int kSeeds = 20;

class Monkey : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(Monkey, PlaysOnThroughFailuresAndAbsences) {
  const int seed = GetParam();
  if (seed > torture::Count(2, kSeeds)) GTEST_SKIP() << "the long form plays this seed";
  const int actions = torture::Count(500, 1'000'000 / kSeeds);
  options.seed = seed;
  std::mt19937 chance(seed);
  Play("store plot 1");
  if (seed % 2 == 0) Play("store gp_openId P \n store guideP " + kEveryGuideDone);
  Play("until btn_login \n tap btn_login \n until btn_toBoard");

  bool netDown = false;
  torture::Player player([this](std::string_view command) { return Try(command); },
                         [this](int secondsLater) { Restart(secondsLater); });
  const int restarts = player.Monkey(actions, 300, chance, [&] {
    switch (chance() % 8) {
      case 0:
        netDown = !netDown;
        Play(netDown ? "net down" : "net up");
        break;
      case 1:
        Play(fmt::format("away {}", 10 + chance() % (3 * 24 * 60 * 60)));
        break;
      default:
        break;
    }
  });
  EXPECT_EQ(AskJson("stats")["exceptions"].Or(-1), 0);
  ASSERT_TRUE(player.ReachBoard()) << "seed " << seed << ": the board cannot be reached";
  EXPECT_TRUE(player.PlayBoard()) << "seed " << seed << ": no drag changes the board " << Ask("record board");
  std::cout << "seed " << seed << ": " << actions << " actions, " << restarts << " restarts\n";
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Range(1, kSeeds + 1));

}  // namespace
