// The start of the game as a player meets it: sign-in, saves across lives of the process, the network
// going away, the background and the back key.
#include "engine/ui/Label.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/main/KivMain.h"
#include "game/root/KivLoadProgress.h"
#include "support/PlayTest.h"

namespace {

using KivFramework::KivUserLogic;

constexpr std::string_view kSignIn = R"(
  until btn_login
  tap btn_login
  until btn_toBoard)";

class StartUpTest : public PlayTest {
 protected:
  StartUpTest() { options.platform = engine::PlatformId::Android; }

  void SignIn() {
    Play("store plot 1");
    Play(kSignIn);
  }
  void SignInWithoutWaiting() { Play("store plot 1 \n until btn_login \n tap btn_login"); }
  std::string Scene() { return AskJson("stats")["scene"].Or(""); }
};

TEST_F(StartUpTest, ValuesSurviveARestartOfTheProcess) {
  SignIn();
  KivUserLogic::Instance()->AddGold(55, "test");
  Play("wait 1");
  Restart(60);
  Play(kSignIn);
  EXPECT_EQ(Ask("record gold"), "255");
  EXPECT_EQ(Ask("record heart"), "100");
  EXPECT_FALSE(Logged("user/getall"));  // the device's own progress is used
}

// The device loses its record after saving offline; the server's copy must hold the offline change.
TEST_F(StartUpTest, ChangesMadeOfflineReachTheServer) {
  Play("store gp_openId P");
  SignIn();
  Play("wait 5 \n net down");
  KivUserLogic::Instance()->AddGold(300, "test");
  KivUserLogic::Instance()->AddDiamond(7, "test");
  Play("wait 20 \n net up \n wait 20");
  Restart();
  for (const char* field : KivFramework::KivUserData::names) Play(fmt::format("store {}P", field));
  Play(kSignIn);
  EXPECT_EQ(Ask("record gold"), "500");
  EXPECT_EQ(Ask("record diamond"), "207");
  EXPECT_TRUE(Logged("user/getall"));
}

TEST_F(StartUpTest, ATableThatCannotLoadIsNamed) {
  WriteAsset("data/level.json", "{ not json");
  Play("until info");
  const engine::Json nodes = AskJson("nodes");
  bool named = false;
  for (const engine::Json& node : nodes.Items()) {
    named = named || engine::Contains(node["text"].Or(""), "data/level");
  }
  EXPECT_TRUE(named);
  EXPECT_FALSE(IsVisible("btn_login"));
}

TEST_F(StartUpTest, AFailedSignInIsToldAndCanBeTriedAgain) {
  // Without a platform adapter there is no account id, which the server refuses.
  WriteAsset("data/config.json", R"({"pf": "", "keyCode": "dw7inn4key"})");
  Play("store plot 1 \n until btn_login \n tap btn_login \n until info \n until btn_login");
  EXPECT_EQ(Scene(), "root");
  Play("tap btn_login \n until info");
}

// The network goes down just as the server's record is asked for.
TEST_F(StartUpTest, AFailedRestoreIsToldAndCanBeTriedAgain) {
  Play("store gp_openId P");
  SignIn();
  KivUserLogic::Instance()->AddGold(40, "test");
  Play("wait 5");
  Restart();
  for (const char* field : KivFramework::KivUserData::names) Play(fmt::format("store {}P", field));
  KivFramework::KivEvent::On<KivFramework::KivGameLoginLog>(this, [](const KivFramework::KivGameLoginLog& e) {
    if (e.log == "use network data") engine::Http::SetNetworkDown(true);
  });
  Play("until btn_login \n tap btn_login \n until info \n until btn_login");
  EXPECT_EQ(Scene(), "root");
  KivFramework::KivEvent::Off(this);
  Play("net up \n wait 1 \n tap btn_login \n until btn_toBoard");
  EXPECT_EQ(Ask("record gold"), "240");
}

TEST_F(StartUpTest, TheConfigurationCanKeepTheBootSceneOpen) {
  WriteAsset("data/config.json", R"({"pf": "gp", "frist_scene": 1, "keyCode": "dw7inn4key"})");
  SignInWithoutWaiting();
  Play("wait 5");
  EXPECT_EQ(Scene(), "root");
  EXPECT_EQ(Ask("record gold"), "200");
}

TEST_F(StartUpTest, TheProgressBarShowsWholePercentsUpToAHundred) {
  Play("until btn_login");
  auto* progress = engine::Scenes::Find("canvas")->Find<KivFramework::KivLoadProgress>("progress");
  progress->ProgressTo(0.999f);
  EXPECT_EQ(progress->progressText->Text(), "99%");
  progress->ProgressTo(1.3f);
  EXPECT_EQ(progress->progressText->Text(), "100%");
  EXPECT_FLOAT_EQ(progress->bar->Size().x, progress->width);
}

// The tips showing, by their text.
std::vector<std::string> TipsShown(const engine::Json& nodes) {
  std::vector<std::string> shown;
  for (const engine::Json& node : nodes.Items()) {
    if (engine::Contains(node["path"].Or(""), "tip(Clone)/label")) shown.push_back(node["text"].Or(""));
  }
  return shown;
}

// One tip shows at a time: a new one takes the place of the one showing, and one sooner than half a second
// after the last is dropped.
TEST_F(StartUpTest, ANewTipReplacesTheOneShowingAndComesAtMostEachHalfSecond) {
  SignIn();
  auto* main = KivFramework::KivMain::Instance();
  Play("wait 1");
  main->ShowTips("full_board", {}, 2);
  Play("wait 0.3");
  EXPECT_FALSE(main->ShowTips("lvl3Open", {}, 2));
  EXPECT_EQ(TipsShown(AskJson("nodes")), std::vector<std::string>{"The board is full!"});
  Play("wait 0.3");
  EXPECT_TRUE(main->ShowTips("full_board", {}, 2));
  Play("wait 0.1");
  EXPECT_EQ(TipsShown(AskJson("nodes")), std::vector<std::string>{"The board is full!"});

  Play("wait 3");
  for (int tip = 1; tip <= 7; ++tip) {
    main->ShowTips(tip % 2 == 0 ? "full_board" : "lvl3Open", {}, 5);
    Play("wait 0.6");
  }
  EXPECT_EQ(TipsShown(AskJson("nodes")), std::vector<std::string>{"The shop opens at level 3"});
}

// The curtain closes, the view changes, it opens, and 1.5 s later the tutorial hears which view is up.
TEST_F(StartUpTest, TheViewsSwitchBehindTheCurtain) {
  std::vector<std::string> heard;
  Play("store gp_openId P \n store guideP " + kEveryGuideDone);
  SignIn();
  KivFramework::KivEvent::On<KivFramework::KivEventCheckListenEvent>(
      this, [&heard](const KivFramework::KivEventCheckListenEvent& e) {
        heard.push_back(e.className + "|" + e.methodsName + "|" + e.param);
      });
  Play("wait 1 \n tap btn_toBoard \n wait 1");
  auto* main = KivFramework::KivMain::Instance();
  EXPECT_FALSE(main->IsInMap());
  EXPECT_TRUE(IsVisible("bk_board"));
  EXPECT_FALSE(IsVisible("btn_toBoard"));
  EXPECT_TRUE(heard.empty());
  Play("wait 1");
  EXPECT_EQ(heard, std::vector<std::string>{"KivMain|MergeOpened|0"});
  EXPECT_EQ(Ask("stored openboard_P"), "1");
  // A full-screen shop over the board takes the board's way home with it.
  main->ShowAll(false);
  Play("wait 0.1");
  EXPECT_FALSE(IsVisible("btn_toMap"));
  main->ShowAll(true);
  Play("wait 0.1");
  EXPECT_TRUE(IsVisible("btn_toMap"));

  main->ChangeToMap(false);
  Play("wait 2.5");
  EXPECT_TRUE(main->IsInMap());
  EXPECT_TRUE(IsVisible("btn_toBoard"));
  EXPECT_FALSE(IsVisible("bk_board"));
  EXPECT_EQ(heard.back(), "KivMain|MapOpened|0");
  EXPECT_FALSE(IsVisible("curtain"));
  KivFramework::KivEvent::Off(this);
}

TEST_F(StartUpTest, ALongAbsenceStartsOverAndAPauseNotesTheTime) {
  SignIn();
  Play("away 1800");
  EXPECT_EQ(Scene(), "map");
  EXPECT_EQ(Ask("stored backTime"), std::to_string(engine::Clock::UnixSeconds() - 1800));
  Play("away 1801 \n until btn_login");
  EXPECT_EQ(Scene(), "root");
  Play(kSignIn);
  EXPECT_EQ(Ask("record gold"), "200");
}

TEST_F(StartUpTest, TheBackKeyQuitsOnlyWhenPressedTwiceWithinTwoSeconds) {
  SignIn();
  Play("wait 1 \n back");
  EXPECT_TRUE(IsVisible("tip(Clone)/label"));
  Play("wait 2.5 \n back \n wait 0.5");
  EXPECT_EQ(Scene(), "map");
  EXPECT_TRUE(Try("back").ok);
  EXPECT_FALSE(Try("wait 1").ok);  // the game has quit
}

}  // namespace

// The one-time conversion gives all the gold as fish, says so, and keeps its done flag in the work data.
TEST_F(StartUpTest, GoldTurnsIntoFishOnlyOnce) {
  SignIn();
  KivUserLogic* logic = KivUserLogic::Instance();
  logic->SetD("gold", 12500);
  const int fish = engine::ParseInt(logic->GetD("fish")).value_or(0);
  auto* main = KivFramework::KivMain::Instance();
  main->ConversionGold();
  Play("wait 1");
  EXPECT_EQ(logic->GetD("gold"), "0");
  EXPECT_EQ(logic->GetD("fish"), std::to_string(fish + 12500));
  EXPECT_TRUE(IsVisible("gtofish"));
  EXPECT_EQ(KivFramework::KivWorkData::Instance()->GetD(KivFramework::KivWorkData::WD_CONVERSION), "1");
  logic->SetD("gold", 40);
  main->ConversionGold();
  EXPECT_EQ(logic->GetD("gold"), "40");
}
