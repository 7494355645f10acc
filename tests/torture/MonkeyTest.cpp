// Random play by a player with no idea, with the network failing and the device put away now and then:
// nothing may crash or log an exception, and afterwards the board can still be reached and played.
#include <random>

#include "support/PlayTest.h"
#include "torture/Torture.h"

namespace {

constexpr int kSeeds = 20;

class Monkey : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  // Lays aside whatever the monkey left open, then opens the board. False when it cannot be reached.
  bool ReachBoard() {
    Play("net up \n wait 5");
    for (int attempt = 0; attempt < 40; ++attempt) {
      if (IsVisible("cell:0,0")) return true;
      const std::string scene = AskJson("stats")["scene"].Or("");
      if (const std::vector<std::string> closes = CloseButtons(); !closes.empty() && attempt % 3 != 2) {
        Play(fmt::format("tap {} \n wait 1", closes[attempt % closes.size()]));
      } else if (IsVisible("btn_toBoard")) {
        Play("tap btn_toBoard \n wait 3");
      } else if (scene != "map" && IsVisible("btn_login")) {
        Play("tap btn_login \n wait 3");
      } else if (!Try("back").ok || !Try("wait 1").ok) {
        // The back key on the home screen leaves the game, as on the device; the player starts it again.
        Restart(60);
      }
    }
    if (IsVisible("cell:0,0")) return true;
    PrintButtons();
    return false;
  }

  void PrintButtons() {
    const engine::Json nodes = AskJson("nodes");
    for (const engine::Json& node : nodes.Items()) {
      if (node["button"].Or(false)) std::cout << node["path"].Or(std::string()) << "\n";
    }
  }

  std::vector<std::string> CloseButtons() {
    std::vector<std::string> paths;
    const engine::Json nodes = AskJson("nodes");
    for (const engine::Json& node : nodes.Items()) {
      const std::string path = node["path"].Or(std::string());
      if (node["button"].Or(false) && path.ends_with("/btn_close")) paths.push_back(path);
    }
    return paths;
  }

  // Drags tiles about until the board changes: each tile onto an empty cell, or else onto its neighbours.
  bool PlayBoard() {
    const std::string before = Ask("record board");
    std::vector<bool> empty;
    for (const std::string& record : engine::Split(before, "A")) {
      const int run = record.starts_with('Z') ? engine::ParseInt(record.substr(1)).value_or(0) : 0;
      if (run == 0) empty.push_back(false);
      for (int i = 0; i < run; ++i) empty.push_back(true);
    }
    const auto cell = [](std::size_t index) {
      return fmt::format("cell:{},{}", index / kRows, index % kRows);
    };
    const auto emptyCell = std::ranges::find(empty, true);
    for (std::size_t from = 0; from < empty.size(); ++from) {
      if (empty[from]) continue;
      std::vector<std::size_t> targets;
      if (emptyCell != empty.end()) targets.push_back(emptyCell - empty.begin());
      if (from % kRows + 1 < kRows) targets.push_back(from + 1);
      if (from + kRows < empty.size()) targets.push_back(from + kRows);
      for (const std::size_t to : targets) {
        if (!Try(fmt::format("drag {} {}", cell(from), cell(to))).ok) continue;
        Play("wait 1");
        if (Ask("record board") != before) return true;
        // A tap on a producer without hearts, say, opens a shop over the board.
        for (const std::string& close : CloseButtons()) {
          Try("tap " + close);
          Try("wait 1");
        }
      }
    }
    PrintButtons();
    std::cout << Ask("stats") << "\n";
    return false;
  }

  static constexpr std::size_t kRows = 6;  // a board column's cells, the order of the record
};

TEST_P(Monkey, PlaysOnThroughFailuresAndAbsences) {
  const int seed = GetParam();
  if (seed > torture::Count(2, kSeeds)) GTEST_SKIP() << "the long form plays this seed";
  const int actions = torture::Count(1'500, 1'000'000 / kSeeds);
  options.seed = seed;
  std::mt19937 chance(seed);
  Play("store plot 1");
  if (seed % 2 == 0) Play("store gp_openId P \n store guideP 11111111111111111111111111111111");
  Play("until btn_login \n tap btn_login \n until btn_toBoard");

  bool netDown = false;
  int restarts = 0;
  for (int done = 0; done < actions;) {
    const int burst = std::min<int>(actions - done, 20 + chance() % 300);
    const drive::Answer answer = Try(fmt::format("monkey {}", burst));
    done += burst;
    if (!answer.ok) {
      // The monkey may find the way out of the game; a player would start it again.
      ASSERT_EQ(answer.text, "the game has quit") << "seed " << seed << " after " << done << " actions";
      Restart(int(chance() % 600));
      ++restarts;
      continue;
    }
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
  }
  EXPECT_EQ(AskJson("stats")["exceptions"].Or(-1), 0);
  EXPECT_TRUE(ReachBoard()) << "seed " << seed << ": the board cannot be reached; stats " << Ask("stats");
  EXPECT_TRUE(PlayBoard()) << "seed " << seed << ": no drag changes the board " << Ask("record board");
  std::cout << "seed " << seed << ": " << actions << " actions, " << restarts << " restarts\n";
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Range(1, kSeeds + 1));

}  // namespace
