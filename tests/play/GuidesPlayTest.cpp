// Every guide that the game starts, played to its end by touches from a state in which the game starts it:
// the moment that starts it happens by touches too, except for the guides that only the console starts.
#include "drive/Targets.h"
#include "engine/ui/Label.h"
#include "game/data/KivJsonGuide.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "support/PlayTest.h"

namespace {

constexpr std::string_view kToBoard = R"(
  tap btn_toBoard
  wait 4)";

// A tap on a speech's backdrop, away from the board, the bars and the markers.
constexpr std::string_view kCloseSpeech = R"(
  wait 1
  tap 1700,760
  wait 2)";

class GuidesPlayTest : public PlayTest {
 protected:
  // The once flags of a player who has seen every guide but the one of index `once`.
  static std::string AllDoneBut(int once) {
    std::string flags(20, '1');
    flags[static_cast<std::size_t>(once)] = '0';
    return flags;
  }
  // Signs a player in whose store holds `save` besides the guide flags, and waits at home.
  void Start(int once, std::string_view save) {
    Play("store gp_openId P \n store plot 1 \n store board_save_timeP 1767268800 \n store guideP " +
         AllDoneBut(once));
    Play(save);
    Play(kSignInAtHome);
  }
  std::string Running() { return AskJson("stats")["guide"].Or(std::string()); }
  void ExpectRunning(std::string_view id) { ASSERT_EQ(Running(), id); }
  void ExpectFinished(std::string_view id, int once) {
    EXPECT_EQ(Running(), "");
    EXPECT_TRUE(Logged("引导结束：" + std::string(id)));
    const std::string flags = Ask("record guide");
    EXPECT_EQ(flags.at(static_cast<std::size_t>(once)), '1') << flags;
  }
  // The level guide at home points at the level, the tap it asks for opens the level's dialog, and the
  // speech after it ends the guide.
  void ExpectTheLevelGuideLeadsToTheLevel() {
    EXPECT_TRUE(IsVisible("dialog_guide(Clone)/frame/box/text"));
    EXPECT_TRUE(IsVisible("guide_layer/guide"));
    Play("tap topbar/lev \n wait 2");
    EXPECT_TRUE(IsVisible("dialog_level_up(Clone)"));
    Play(kCloseSpeech);
    ExpectFinished("g12007", 7);
  }
};

TEST_F(GuidesPlayTest, TheFirstLevelUpOnTheBoard) {
  Start(2, "store levP 1 \n store expP 4 \n store fishP 0 \n store boardP 1102AZ5A1101");
  Play(kToBoard);
  Play("until order101/btn_ok \n wait 1 \n tap order101/btn_ok \n wait 4");
  ExpectRunning("g12001");
  Play("tap topbar/lev \n wait 2");
  EXPECT_TRUE(IsVisible("dialog_level_up(Clone)"));
  Play(kCloseSpeech);
  ExpectFinished("g12001", 2);
}

TEST_F(GuidesPlayTest, TheFirstLevelUpOfANewPlayerFollowsTheFirstDecoration) {
  // The fireplace's stars fill the bar while the first decoration's guide still runs: the level's guide
  // waits for it to end.
  for (const std::string_view touch : kFirstGuideTouches) Play(touch);
  for (std::size_t i = 2; i < kFirstDecorationTouches.size(); ++i) Play(kFirstDecorationTouches[i]);
  Play("wait 2");
  ExpectRunning("g12007");
  EXPECT_TRUE(Logged("引导结束：g12016"));
  ExpectTheLevelGuideLeadsToTheLevel();
}

TEST_F(GuidesPlayTest, TheFirstLevelUpAtHomeWaitsForTheStoryToBeTold) {
  // The first decoration's stars fill the bar.
  Start(7, "store levP 1 \n store expP 5 \n store fishP 20");
  Play(R"(
    tap taskAreaPar/3/icon
    until point/btn_icon 4
    wait 1
    tap point/btn_icon
    until buy_btn_get 3
    tap buy_btn_get
    until btn_yes 4
    wait 0.5
    tap btn_yes
    wait 4)");
  ExpectRunning("g12007");
  // The fireplace's story is told first, alone: the guide's speech and spotlight wait under it, and a tap
  // on the level goes to the story.
  ASSERT_TRUE(IsVisible("dialog_plot2(Clone)/content/text"));
  EXPECT_FALSE(IsVisible("dialog_guide(Clone)/frame/box/text"));
  EXPECT_FALSE(IsVisible("guide_layer/guide"));
  Play("tap topbar/lev \n wait 1 \n tap btn_skip \n wait 1.5");
  EXPECT_FALSE(IsVisible("dialog_level_up(Clone)"));
  // Then the guide points at the level.
  ExpectTheLevelGuideLeadsToTheLevel();
}

TEST_F(GuidesPlayTest, ASecondPiggyBank) {
  Start(3, "store levP 5 \n store boardP 11001 \n store queueP 11001");
  Play(kToBoard);
  Play("tap queueTile/Image \n wait 3");
  ExpectRunning("g12002");
  // The finger asks for a merge; a tap elsewhere is kept away.
  Play("tap cell:5,3 \n wait 0.5 \n drag cell:0,0 cell:0,1 \n wait 2");
  EXPECT_EQ(Ask("record board"), "AZ1A11002:0:0:900:6");
  Play(kCloseSpeech);
  ExpectFinished("g12002", 3);
}

TEST_F(GuidesPlayTest, TheFirstFlowerBarrowUnlessProducersOnTheirOwnWereTaught) {
  Start(5, "store levP 5 \n store boardP 4204A4204");
  Play(kToBoard);
  Play("drag cell:0,0 cell:0,1 \n wait 2");
  EXPECT_EQ(Running(), "");
}

TEST_F(GuidesPlayTest, TheFirstFlowerBarrow) {
  std::string flags = AllDoneBut(5);
  flags[4] = '0';
  Start(5, "store levP 5 \n store boardP 4204A4204 \n store guideP " + flags);
  Play(kToBoard);
  Play("drag cell:0,0 cell:0,1 \n wait 2");
  ExpectRunning("g12004");
  Play(kCloseSpeech);
  Play(kCloseSpeech);
  ExpectFinished("g12004", 5);
}

TEST_F(GuidesPlayTest, TwoStars) {
  // Two shells make a starfish, whose merge brings a star beside the one already there.
  Start(6, "store levP 5 \n store boardP 10101A1104A1104");
  Play(kToBoard);
  Play("drag cell:0,1 cell:0,2 \n wait 3");
  ExpectRunning("g12005");
  ASSERT_EQ(Ask("record board"), "10101AZ1A1105A10101");
  Play("drag cell:0,0 cell:0,3 \n wait 2");
  EXPECT_EQ(Ask("record board"), "AZ2A1105A10102");
  Play(kCloseSpeech);
  ExpectFinished("g12005", 6);
}

// The first move of a finger may already leave the star that it pressed, as a flick's does in a window or
// the scripted player's when the stars are six columns apart: the drag is still the pressed star's, in as
// many moves as the parameter says, from the star that the guide lights to the one its finger goes to.
class FarStars : public GuidesPlayTest, public testing::WithParamInterface<int> {};

TEST_P(FarStars, MergeByADragOfAnyPace) {
  Start(6, "store levP 5 \n store boardP 1104A1104AZ34A10101");
  Play(kToBoard);
  Play("drag cell:0,0 cell:0,1 \n wait 3");
  ExpectRunning("g12005");
  ASSERT_EQ(Ask("record board"), "10101A1105AZ34A10101");
  const engine::Vec2 from = drive::RequireTarget("cell:6,0"), to = drive::RequireTarget("cell:0,0");
  engine::Input::PressFinger(engine::Input::kMouseFinger, from);
  Driver().Frames(2);
  for (int move = 1; move <= GetParam(); ++move) {
    engine::Input::MoveFinger(engine::Input::kMouseFinger,
                              glm::mix(from, to, float(move) / float(GetParam())));
    Driver().Frames();
  }
  engine::Input::ReleaseFinger(engine::Input::kMouseFinger, to);
  Play("wait 2");
  EXPECT_EQ(Ask("record board"), "10102A1105");
  Play(kCloseSpeech);
  ExpectFinished("g12005", 6);
}

INSTANTIATE_TEST_SUITE_P(, FarStars, testing::Values(12, 3, 1),
                         [](const auto& info) { return fmt::format("In{}Moves", info.param); });

TEST_F(GuidesPlayTest, AnEmptyPail) {
  // The pail's last charge: a tap selects it, the next produces and leaves it empty.
  Start(8, "store levP 5 \n store heartP 50 \n store diamondP 0 \n store boardP 1001:0:15:0:1");
  Play(kToBoard);
  Play("tap cell:0,0 \n wait 0.5 \n tap cell:0,0 \n wait 2");
  ExpectRunning("g12008");
  Play(kCloseSpeech);
  // The refill is free this once.
  Play("tap btn_speedUp/btn \n wait 2");
  EXPECT_EQ(Ask("record diamond"), "0");
  Play(kCloseSpeech);
  ExpectFinished("g12008", 8);
}

// A shell, a pail with charges and boxes everywhere else but the last cell, which the pail's next output
// fills.
std::string FullBoardSave() {
  std::string board = "store boardP 1302A1001";
  for (int i = 0; i < 57; ++i) board += "A1301:2";
  return board;
}

TEST_F(GuidesPlayTest, AFullBoardWithRoomInTheBag) {
  Start(9, "store levP 5 \n store heartP 50 \n " + FullBoardSave());
  Play(kToBoard);
  Play("tap cell:0,1 \n wait 0.5 \n tap cell:0,1 \n wait 2");
  ExpectRunning("g12009");
  // Only the shown tile moves, and only into the bag.
  Play("drag cell:0,1 cell:5,5 \n wait 1 \n drag cell:0,0 btn_bag \n wait 2");
  EXPECT_EQ(Ask("record bag").substr(0, 4), "1302");
  Play(kCloseSpeech);
  ExpectFinished("g12009", 9);
}

TEST_F(GuidesPlayTest, StuckWithAFullBag) {
  Start(10, "store levP 5 \n store heartP 50 \n store bagP 1303A1304A1305A1306 \n " + FullBoardSave());
  Play(kToBoard);
  Play("tap cell:0,1 \n wait 0.5 \n tap cell:0,1 \n wait 2");
  ExpectRunning("g12010");
  Play(kCloseSpeech);
  Play("tap cell:0,0 \n wait 1");
  Play("tap btn_sell/btn \n wait 2");
  EXPECT_EQ(Ask("record board").substr(0, 2), "AZ");
  Play(kCloseSpeech);
  ExpectFinished("g12010", 10);
}

TEST_F(GuidesPlayTest, ACheapBubble) {
  Start(11, "store levP 5 \n store diamondP 0 \n store boardP 1101:3:0:0:0:10");
  Play(kToBoard);
  Play("gm gi=g12011 \n wait 1");
  ExpectRunning("g12011");
  Play("tap cell:0,0 \n wait 1");
  Play("tap btn_unlock_bubble/btn \n wait 2");
  EXPECT_EQ(Ask("record board"), "1101");
  EXPECT_EQ(Ask("record diamond"), "0");
  Play(kCloseSpeech);
  ExpectFinished("g12011", 11);
}

TEST_F(GuidesPlayTest, TheFirstDecorationAfterTheFirstDelivery) {
  Start(13, "store levP 1 \n store fishP 10 \n store boardP 1102AZ5A1101");
  Play(R"(
    tap btn_toBoard
    until order101/btn_ok
    wait 1
    tap order101/btn_ok
    until dialog_guide(Clone)/frame/box/text 5
    expect guide 11111111111111111111
    wait 1
    tap 1700,760
    wait 2
    tap btn_toMap
    wait 4
    until dialog_guide(Clone)/frame/box/text 4
    wait 1
    tap 1700,760
    wait 2
    tap 1700,760
    wait 2
    tap taskAreaPar/3/icon
    until point/btn_icon 5
    wait 1
    tap point/btn_icon
    until buy_btn_get 4
    wait 1
    tap buy_btn_get
    wait 0.5
    until dialog_guide(Clone)/frame/box/text 4)");
  // The looks are announced once the fish for the task have landed and the style panel shows, so that
  // however soon that speech is closed, the next step finds the look it points at.
  ASSERT_TRUE(IsVisible("decorate_show/photos/slot_2/photo/btn_2"));
  Play("tap 1700,760 \n wait 1");
  EXPECT_NE(Ask("nodes").find("Tap a look to try it."), std::string::npos);
  EXPECT_TRUE(KivFramework::KivUIGuideMgr::Instance()->Target("btn_2"));
  Play(R"(
    wait 1
    tap btn_2
    wait 2
    tap btn_yes
    until dialog_plot2(Clone)/content/btn_skip 4
    wait 1
    tap btn_skip
    until dialog_guide(Clone)/frame/box/text 4
    expect fish 3
    wait 1
    tap 1700,760
    wait 2)");
  ExpectFinished("g12016", 13);
  // The fireplace was bought and kept in the look the finger showed.
  EXPECT_NE(Ask("record workdata").find("|3:27:2|"), std::string::npos);
}

// A new player, from the title on, by the sensible player's touches: the first delivery's fish land while the
// first guide still shows its last speech, and the first decoration's guide follows that guide, each of its
// steps finding what it points at, before the player decorates on its own.
TEST_F(GuidesPlayTest, ANewPlayerMeetsTheFirstDecoration) {
  Ask("play 150");
  ASSERT_TRUE(Logged("执行引导：g12016"));
  const std::size_t steps = KivFramework::KivJsonGuide::GetDataFromId("g12016")->data.size();
  for (std::size_t index = 0; index < steps; ++index)
    EXPECT_TRUE(Logged(fmt::format("引导步骤：g12016,index：{}", index))) << index;
  EXPECT_TRUE(Logged("引导结束：g12016"));
  EXPECT_FALSE(Logged("路径没找到"));
  EXPECT_FALSE(Logged("the spotlight's target is off the screen"));
  EXPECT_FALSE(Logged("play: dead end"));
  EXPECT_FALSE(Logged("play: the area did not open"));  // a tap made under the guide's input lock
}

TEST_F(GuidesPlayTest, TheConsoleOnlyGuides) {
  Start(4, "store levP 5");
  Play("gm gi=g12003 \n wait 1");
  ExpectRunning("g12003");
  Play(kCloseSpeech);
  Play(kCloseSpeech);
  ExpectFinished("g12003", 4);
}

TEST_F(GuidesPlayTest, TheTaskCardGuide) {
  Start(12, "store levP 5");
  Play("gm gi=g12012 \n wait 1");
  ExpectRunning("g12012");
  Play(kCloseSpeech);
  Play(kCloseSpeech);
  ExpectFinished("g12012", 12);
}

TEST_F(GuidesPlayTest, ASpeechHiddenUnderTheSettingsSpeaksTheLanguageChosenThere) {
  // The first guide's speech that points at the way to the board hides under any dialog.
  Play(kSignInToTheFirstGuide);
  Play(kCloseSpeech);
  const auto speech = [] {
    const engine::Node* text =
        engine::Scenes::Find("/canvas/ui/layerDialog/layerWarring/dialog_guide(Clone)/frame/box/text");
    return text != nullptr ? text->GetComponent<engine::Label>()->Text() : std::string();
  };
  ASSERT_EQ(speech(),
            "Guests pay in fish, and fish mend the inn. Let's go to the beach and find what they need.");
  KivFramework::KivDialogOpenSetting().OpenDialog();
  Play("until btn_lan \n wait 1 \n tap btn_lan \n until lay_lang/de \n wait 1 \n tap lay_lang/de \n wait 1");
  EXPECT_FALSE(IsVisible("dialog_guide(Clone)/frame/box/text"));
  Play("tap dialog_setting(Clone)/content/btn_close \n wait 2");
  ASSERT_TRUE(IsVisible("dialog_guide(Clone)/frame/box/text"));
  EXPECT_EQ(
      speech(),
      "Gäste zahlen mit Fisch, und mit Fisch richten wir das Gasthaus her. Auf zum Strand, suchen wir, was "
      "sie brauchen.");
}

}  // namespace
