// The game master's console by touches: hidden in the shipped configuration, shown when "gm" is on; its
// command line, its buttons and its switch; and the scripted player's "gm" line.
#include "game/common/Hux.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "support/PlayTest.h"

namespace {

constexpr std::string_view kSignIn = R"(
  store gp_openId P
  store plot 1
  until btn_login
  tap btn_login
  until btn_toBoard
  wait 3)";

constexpr std::string_view kGmConfig =
    R"({"ver": "1.0", "buildver": "1", "pf": "gp", "keyCode": "dw7inn4key", "gm": true})";

class GmPanelPlayTest : public PlayTest {
 protected:
  // Every guide is done but the first decoration, when `decorated` is false.
  void SignIn(bool gm, bool decorated = true) {
    if (gm) WriteAsset("data/config.json", kGmConfig);
    Play(decorated ? "store guideP 11111111111111111111" : "store guideP 11111111111110111111");
    Play(kSignIn);
  }
  // Opens the console, types a line into the command field and runs it.
  void Run(std::string_view line) {
    Play("tap btn_GM \n until dialog_GM(Clone)/content/input 3 \n wait 0.5");
    if (!line.empty()) Play("tap content/input \n type " + std::string(line));
    Play("tap content/btn_yes \n wait 1");
    EXPECT_FALSE(IsVisible("dialog_GM(Clone)")) << line;
  }
  int Record(std::string_view field) { return std::stoi(Ask("record " + std::string(field))); }
};

TEST_F(GmPanelPlayTest, TheShippedGameHasNoConsole) {
  SignIn(false);
  EXPECT_FALSE(IsVisible("btn_GM"));
}

TEST_F(GmPanelPlayTest, KeysAndWordsChangeOnlyWhatTheyName) {
  SignIn(true);
  const int diamonds = Record("diamond");
  const int gold = Record("gold");
  Run("zuan=50");
  EXPECT_EQ(Record("diamond"), diamonds + 50);
  // Names the console does not know, a value that is no number, a key without "=" and an empty line.
  for (const std::string_view line : {"diamond=50", "gold=lots", "heart", "nope", ""}) Run(line);
  EXPECT_EQ(Record("diamond"), diamonds + 50);
  EXPECT_EQ(Record("gold"), gold);
  Run("gold=25=7");
  EXPECT_EQ(Record("gold"), gold + 25);
}

TEST_F(GmPanelPlayTest, FiveGivesFishAndStartsTheFirstDecoration) {
  SignIn(true, false);
  const int fish = Record("fish");
  Play("gm guide=x");  // unknown: nothing
  Play("gm 5 \n wait 1");
  EXPECT_EQ(Record("fish"), fish + 1000);
  EXPECT_EQ(AskJson("stats")["guide"].Or(std::string()), "g12016");
  // A second start while it runs is dropped.
  Play("gm gi=g12003 \n wait 0.5");
  EXPECT_EQ(AskJson("stats")["guide"].Or(std::string()), "g12016");
}

TEST_F(GmPanelPlayTest, TheButtonsResetGuidesAndOrdersAndTheSwitchLiftsTheOrderCheck) {
  SignIn(true);
  Play("tap btn_GM \n until btn_clearGuide 3 \n wait 0.5 \n tap btn_clearGuide \n wait 0.3");
  EXPECT_EQ(Ask("record guide"), "01");
  Play("tap btn_clearTask \n wait 0.3");
  EXPECT_EQ(Ask("record task"), "");
  ASSERT_TRUE(KivFramework::Hux::IsCheckTaskAim());
  Play("tap toggleTask \n wait 0.3 \n tap content/btn_close \n wait 1");
  EXPECT_FALSE(KivFramework::Hux::IsCheckTaskAim());
  EXPECT_FALSE(IsVisible("dialog_GM(Clone)"));
  // The switch is shown as it was left.
  Play("tap btn_GM \n until toggleTask 3 \n wait 0.5");
  EXPECT_TRUE(IsVisible("toggleTask/checkmark"));
}

TEST_F(GmPanelPlayTest, EachKeyReachesItsPart) {
  using namespace KivFramework;
  SignIn(false);
  const int hearts = Record("heart"), fish = Record("fish"), exp = Record("exp");
  KivWorkData::Instance()->SetD(KivWorkData::WD_CONVERSION, "1");
  KivWorkData::Instance()->SetD(5, "7");
  Store::SetString("renov_decorate_task_1", "x");
  Play("gm heart=3 \n gm fish=5 \n gm exp=1 \n gm uh=30 \n gm tofish \n gm w=5 \n gm clear=1 \n wait 0.5");
  EXPECT_EQ(Record("heart"), hearts + 3);
  EXPECT_EQ(Record("fish"), fish + 5);
  EXPECT_EQ(Record("exp"), exp + 1);
  EXPECT_TRUE(KivUserLogic::Instance()->IsInuUnlimitedHeartState());
  EXPECT_EQ(KivWorkData::Instance()->GetD(KivWorkData::WD_CONVERSION), "");
  EXPECT_EQ(KivWorkData::Instance()->GetD(5), "");
  EXPECT_EQ(Store::GetString("renov_decorate_task_1"), "");
  Play("gm plot=room1_fire \n until dialog_plot2(Clone) 3");
  // The last word empties the store and ends the game.
  Play("gm del");
  EXPECT_TRUE(Platform::QuitRequested());
  EXPECT_EQ(Store::GetString("gp_openId"), "");
}

TEST_F(GmPanelPlayTest, TheScriptedLineNeedsTheMainScene) {
  EXPECT_FALSE(Try("gm gold=5").ok);
}

}  // namespace
