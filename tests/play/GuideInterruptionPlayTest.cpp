// The first two guides that a new player meets, the first steps and the first decoration, broken off: the
// game is killed after any touch of either, or the player taps elsewhere between the touches. Afterwards the
// sensible player must still deliver orders or decorate, so no lock, spotlight or half-done step is left.
#include <map>

#include "game/guide/KivUIGuideMgr.h"
#include "support/PlayTest.h"

namespace {

// Where a player who does not follow the finger might tap: the middle of the board or the room, the top
// bar's fish, and the empty stretches beside them.
constexpr std::string_view kStrayTaps = R"(
  tap 960,540
  tap 1500,300
  tap 400,700
  tap 1800,1010
  wait 0.5)";

struct Break {
  const std::vector<std::string_view>* touches;
  std::size_t after;  // the kill comes after this many of them
};

class GuideInterruption : public PlayTest, public testing::WithParamInterface<Break> {
 protected:
  // The sensible player gets on with the game.
  void ExpectPlayable() {
    std::map<std::string, int> tally = Tally(Ask("play 180"));
    EXPECT_GE(tally["delivered"] + tally["tasks"], 1) << Ask("record board");
    EXPECT_GE(tally["merges"] + tally["produced"], 1);
  }
};

TEST_P(GuideInterruption, AKillLeavesAPlayableGame) {
  const Break& at = GetParam();
  for (std::size_t i = 0; i < at.after; ++i) Play((*at.touches)[i]);
  Restart();
  ExpectPlayable();
}

std::vector<Break> Breaks() {
  std::vector<Break> all;
  for (const auto* touches : {&kFirstGuideTouches, &kFirstDecorationTouches}) {
    for (std::size_t after = 1; after <= touches->size(); ++after) all.push_back({touches, after});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(, GuideInterruption, testing::ValuesIn(Breaks()), [](const auto& info) {
  return fmt::format("{}After{}",
                     info.param.touches == &kFirstGuideTouches ? "FirstGuide" : "FirstDecoration",
                     info.param.after);
});

class StrayTaps : public GuideInterruption {};

TEST_F(StrayTaps, DuringTheFirstGuideLeaveItToBeFinished) {
  for (const std::string_view touch : kFirstGuideTouches) {
    Play(touch);
    Play(kStrayTaps);
  }
  // The first guide is over, and the first decoration's follows it.
  EXPECT_EQ(AskJson("stats")["guide"].Or(std::string()), "g12016");
  EXPECT_TRUE(Logged("引导结束：g12000"));
  ExpectPlayable();
}

TEST_F(StrayTaps, DuringTheFirstDecorationLeaveItToBeFinished) {
  // The guide starts with the delivery that the second touch makes.
  Play(kFirstDecorationTouches[0]);
  for (std::size_t i = 1; i < kFirstDecorationTouches.size(); ++i) {
    Play(kFirstDecorationTouches[i]);
    Play(kStrayTaps);
  }
  EXPECT_EQ(AskJson("stats")["guide"].Or(std::string()), "");
  EXPECT_NE(Ask("record workdata").find("|3:27:2|"), std::string::npos);
  ExpectPlayable();
}

TEST_F(StrayTaps, BackToTheBoardWhileTheHomeOpensDoesNotStrandTheFirstDecoration) {
  for (std::size_t i = 0; i < 3; ++i) Play(kFirstDecorationTouches[i]);
  // The way back to the board shows before the guide speaks at home: it is kept away.
  Play("tap btn_toMap \n wait 1.5 \n tap btn_toBoard \n wait 4");
  EXPECT_FALSE(IsVisible("btn_toMap"));
  for (std::size_t i = 4; i < kFirstDecorationTouches.size(); ++i) Play(kFirstDecorationTouches[i]);
  EXPECT_EQ(AskJson("stats")["guide"].Or(std::string()), "");
}

// The first decoration's guide flies the camera into the fireside and waits for the flight's end to point at
// the fireplace: the way to the board waits for the flight, whether the board button is tapped or a guide's
// command asks for it, and the guide goes on.
class GuidedFlight : public PlayTest, public testing::WithParamInterface<bool> {};

TEST_P(GuidedFlight, TheWayToTheBoardWaitsForIt) {
  for (std::size_t i = 0; i < 6; ++i) Play(kFirstDecorationTouches[i]);
  Play("tap taskAreaPar/3/icon \n wait 0.5");
  if (GetParam()) {
    KivFramework::KivUIGuideMgr::Toboard();
  } else {
    Play("tap btn_toBoard");
  }
  Play("wait 4");
  EXPECT_FALSE(IsVisible("btn_toMap"));
  EXPECT_TRUE(IsVisible("dialog_guide(Clone)/frame/box/text"));
  EXPECT_TRUE(IsVisible("point/btn_icon"));
  for (std::size_t i = 7; i < kFirstDecorationTouches.size(); ++i) Play(kFirstDecorationTouches[i]);
  EXPECT_EQ(AskJson("stats")["guide"].Or(std::string()), "");
}

INSTANTIATE_TEST_SUITE_P(, GuidedFlight, testing::Bool(),
                         [](const auto& info) { return info.param ? "GuideCommand" : "BoardButton"; });

}  // namespace
