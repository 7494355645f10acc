// The opening comic of a first run, and the level-up dialog, as a player meets them by touches.
#include <map>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "support/PlayTest.h"

namespace {

constexpr std::string_view kSignIn = R"(
  until btn_login
  tap btn_login)";

using OpeningPlayTest = PlayTest;

TEST_F(OpeningPlayTest, TheComicPlaysOnceAndItsSkipButtonLeadsHome) {
  Play("store gp_openId P \n store guideP " + kEveryGuideDone);
  Play(kSignIn);
  Play("until p1 10");
  // Each panel comes with its sound, which the comic plays itself.
  const engine::Node* comic = engine::Scenes::Find("/canvas/comic");
  ASSERT_NE(comic, nullptr);
  const auto* sound = comic->GetComponent<engine::AudioPlayer>();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->IsPlaying());
  Play("until btn_skip 10");
  EXPECT_EQ(Ask("stored plot"), "1");
  EXPECT_EQ(AskJson("stats")["scene"].Or(std::string()), "plot1");
  Play("wait 4");
  EXPECT_FALSE(IsVisible("p2"));  // the first page waits for its tap while the skip button shows
  Play("tap btn_skip \n until btn_toBoard 10");
  EXPECT_EQ(AskJson("stats")["scene"].Or(std::string()), "map");

  Restart(60);
  Play(kSignIn);
  Play("until btn_toBoard 10");
  EXPECT_FALSE(IsVisible("p1"));
}

// Each page waits for the tap that its hint asks for, however slowly the player reads; the tap on the last
// page ends the comic, and the home opens.
TEST_F(OpeningPlayTest, EachPageWaitsForItsTapAndTheLastOneOpensTheHome) {
  Play("store gp_openId P \n store guideP " + kEveryGuideDone);
  Play(kSignIn);
  Play("until p1 10");
  for (const char* page : {"p1", "p2", "p3", "p4", "p5"}) {
    SCOPED_TRACE(page);
    Play("until tap_hint 3 \n wait 40");
    EXPECT_TRUE(IsVisible(page));
    EXPECT_TRUE(IsVisible("tap_hint"));
    EXPECT_EQ(AskJson("stats")["scene"].Or(std::string()), "plot1");
    Play("tap btn_next \n wait 1.2");
  }
  Play("until btn_toBoard 5");
  EXPECT_EQ(AskJson("stats")["scene"].Or(std::string()), "map");
}

TEST_F(OpeningPlayTest, ATapOnAPageOnceItIsFullyShownTurnsToTheNext) {
  Play("store gp_openId P \n store guideP " + kEveryGuideDone);
  Play(kSignIn);
  Play("until p1 10 \n wait 0.3");
  EXPECT_FALSE(IsVisible("tap_hint"));  // the first page is still coming in, and a tap does nothing yet
  Play("tap btn_next \n wait 0.2");
  EXPECT_FALSE(IsVisible("p2"));
  Play("until tap_hint 2 \n tap btn_next \n wait 0.5");
  EXPECT_TRUE(IsVisible("p2"));  // by itself it would come 3.8 s in
  EXPECT_FALSE(IsVisible("tap_hint"));
  Play("until tap_hint 2");
}

class LevelUpPlayTest : public PlayTest {
 protected:
  void SetUp() override {
    Play(kSavedPlayerPastTheGuides);
    Play("store levP 1");
  }
};

// The first level needs 6: with 10 the bar is full, a press grants the first level's rewards and shows the
// second level with the 4 left over; that is not enough for another.
TEST_F(LevelUpPlayTest, AFullBarLevelsUpOnceAndShowsWhatIsLeft) {
  Play("store expP 10");
  Play(kSignIn);
  Play("until btn_toBoard \n wait 3 \n tap lev \n until btn_levelup 3 \n wait 1.5");
  EXPECT_TRUE(IsVisible("layout_award/awd2"));
  EXPECT_FALSE(IsVisible("layout_award/awd3"));
  const std::string queue = Ask("record queue");
  Play("tap btn_levelup \n wait 2");
  EXPECT_EQ(Ask("record lev"), "2");
  EXPECT_EQ(Ask("record exp"), "4");
  EXPECT_NE(Ask("record queue"), queue);  // the pail went to the board's queue
  Play("tap btn_levelup \n wait 1");
  EXPECT_EQ(Ask("record lev"), "2");
}

TEST_F(LevelUpPlayTest, ABarShortOfFullCannotBePressed) {
  Play("store expP 3");
  Play(kSignIn);
  Play(
      "until btn_toBoard \n wait 3 \n tap lev \n until btn_levelup 3 \n wait 1 \n tap btn_levelup \n wait 1");
  EXPECT_EQ(Ask("record lev"), "1");
  EXPECT_EQ(Ask("record exp"), "3");
}

// The top level has no next one: its dialog promises no rewards, whatever the experience, and stays there.
TEST_F(LevelUpPlayTest, TheTopLevelPromisesNoRewards) {
  Play("store levP 30 \n store expP 5000");
  Play(kSignIn);
  Play("until btn_toBoard \n wait 3 \n tap lev \n until btn_levelup 3 \n wait 1.5");
  EXPECT_FALSE(IsVisible("layout_award/awd0"));
  EXPECT_FALSE(IsVisible("dialog_level_up(Clone)/content/caption"));
  Play("tap btn_levelup \n wait 1");
  EXPECT_EQ(Ask("record lev"), "30");
}

// The twelfth level gives five rewards: every cell and its name lie inside the panel, clear of its rim.
TEST_F(LevelUpPlayTest, FiveRewardsAndTheirNamesFitInsideThePanel) {
  constexpr float kRim = 30;  // screen pixels of the panel's wooden edge
  Play("store levP 12");
  Play(kSignIn);
  Play("until btn_toBoard \n wait 3 \n tap lev \n until btn_levelup 3 \n wait 1.5");
  std::map<std::string, engine::Json> rects;
  for (const engine::Json& node : AskJson("nodes").Items())
    rects[node["path"].Or(std::string())] = node["rect"];
  const std::string panel = "canvas/ui/layerDialog/layerNormal/dialog_level_up(Clone)/content";
  ASSERT_TRUE(rects.contains(panel));
  const float left = rects[panel].Items().at(0).Or(0.0f) + kRim;
  const float right = left + rects[panel].Items().at(2).Or(0.0f) - 2 * kRim;
  for (int i = 0; i < 5; ++i) {
    for (const std::string part : {"slot", "itemName"}) {
      const std::string path = fmt::format("{}/layout_award/awd{}/{}", panel, i, part);
      ASSERT_TRUE(rects.contains(path)) << path;
      const float x = rects[path].Items().at(0).Or(0.0f);
      EXPECT_GE(x, left) << path;
      EXPECT_LE(x + rects[path].Items().at(2).Or(0.0f), right) << path;
    }
  }
}

}  // namespace
