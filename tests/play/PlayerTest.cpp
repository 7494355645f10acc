// The sensible player: from an empty data folder, ten minutes of its play deliver orders, merge, produce and
// pay for decorations, and reach no dead end that would keep it waiting.
#include <algorithm>
#include <map>

#include "game/data/KivUserLogic.h"
#include "support/PlayTest.h"

namespace {

TEST_F(PlayTest, TenMinutesOfPlayMakeProgress) {
  std::map<std::string, int> tally = Tally(Ask("play 600"));
  EXPECT_GE(tally["guide"], 5);  // the first guide, step by step
  EXPECT_GE(tally["delivered"], 6);
  EXPECT_GE(tally["merges"], 50);
  EXPECT_GE(tally["seals"], 20);
  EXPECT_GE(tally["produced"], 40);
  EXPECT_GE(tally["queued"], 5);  // the level rewards
  EXPECT_GE(tally["level"], 3);
  EXPECT_GE(tally["tasks"], 2);
  EXPECT_LT(tally["waits"], 90);  // five seconds each: at least half the time is play
  EXPECT_EQ(KivFramework::KivUserLogic::Instance()->GetLevel(), tally["level"]);
  EXPECT_EQ(AskJson("stats")["exceptions"], engine::Json(0));
}

// The pace of a player who never pays: visits of ten minutes with eight hours away between them. The first
// decoration comes within five minutes, the first visit never waits for hearts, and the first room is
// finished within thirty visits, with no dead end on the way. tools/drive/playthrough.py runs other seeds.
TEST_F(PlayTest, ShortVisitsFinishTheFirstRoom) {
  options.seed = 1;
  std::map<std::string, int> first = Tally(Ask("play 600"));
  EXPECT_GT(first["firsttask"], 0);
  EXPECT_LE(first["firsttask"], 300);
  EXPECT_EQ(first["heartwaits"], 0);
  const auto finished = [&] {
    // The work data's slot of open tasks holds "1_-1" once room 1 is finished.
    for (const std::string& slot : engine::Split(Ask("record workdata"), "|")) {
      if (std::ranges::count(engine::Split(slot, "<"), std::string("1_-1")) > 0) return true;
    }
    return false;
  };
  int visits = 1;
  for (; !finished() && visits < 30; ++visits) {
    Ask("away 28800");
    Ask("play 600");
  }
  EXPECT_TRUE(finished()) << "after " << visits << " visits";
  EXPECT_FALSE(Logged("play: dead end"));
  EXPECT_EQ(AskJson("stats")["exceptions"], engine::Json(0));
}

// Back after two hours the game starts over from its title a few frames later, under the player's touches:
// it logs in again and plays on. With this seed the player has just tapped a producer it had selected.
TEST_F(PlayTest, PlayGoesOnAfterTheGameStartsOver) {
  options.seed = 6;
  Ask("play 156");
  Ask("away 7200");
  std::map<std::string, int> tally = Tally(Ask("play 60"));
  EXPECT_TRUE(Logged("play: the board has gone"));
  EXPECT_GE(tally["merges"] + tally["delivered"] + tally["produced"], 5);
  Ask("away 7200");
  tally = Tally(Ask("play 60"));
  EXPECT_GE(tally["merges"] + tally["delivered"] + tally["produced"], 5);
  EXPECT_FALSE(IsVisible("btn_login"));
  EXPECT_EQ(AskJson("stats")["exceptions"], engine::Json(0));
}

TEST_F(PlayTest, PlayGoesOnAfterRandomTouches) {
  Play("until btn_login \n tap btn_login \n until btn_skip 10 \n tap btn_skip");
  Play("until btn_toBoard \n wait 3 \n tap btn_toBoard \n wait 4 \n monkey 800");
  std::map<std::string, int> tally = Tally(Ask("play 60"));
  EXPECT_GE(tally["merges"] + tally["delivered"] + tally["produced"], 5);
}

}  // namespace
