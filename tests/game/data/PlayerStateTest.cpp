#include "game/data/KivJsonMeta.h"
#include "game/data/KivJsonRes.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/lib/net/KivStringUtil.h"
#include "game/sdks/KivSDKCallBack.h"
#include "game/sdks/KivSdkIns.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

class PlayerStateTest : public EngineTest {
 protected:
  PlayerStateTest() {
    Clock::Simulate(1800000000);
    Store::SetString("gp_openId", "P");
    KivSdkIns::Init("gp", [] { KivSdkIns::Auth({}); });
    record->ReadUserDataFromLc();
  }

  KivUserData* record = KivUserData::Instance();
  KivUserLogic* logic = KivUserLogic::Instance();
};

TEST(CipherTest, MatchesVectorsAndRefusesWhatItCannotCarry) {
  EXPECT_EQ(KivStringUtil::Encrypt(R"({"a":"b"})", "k3y", "dw7inn4key8"), R"("e7{"a"y":b8d}winn4k)");
  EXPECT_EQ(KivStringUtil::Encrypt(R"({"nkname":"中","lev":"12"})", "9f3ac01b7e", "dw7inn4key107"),
            R"(:w,1""中2vd10nkn{"ien:e7ymn4k"l"e""}a"7)");
  for (const char* text : {"{}", "café", "ab😀"}) EXPECT_FALSE(KivStringUtil::Encrypt(text, "k3y", "m1"));
  EXPECT_FALSE(KivStringUtil::Encrypt("abc", "", "m1"));
}

TEST_F(PlayerStateTest, ShippedTablesLoadAndLevellingNeedsExperience) {
  KivJsonMeta::Instance()->LoadJsonAll([](const auto& files) { ADD_FAILURE() << files[0]; });
  Frames(2);
  ASSERT_NE(KivJsonRes::GetDataFromId(101001), nullptr);
  record->InitAllPlugin();
  EXPECT_FALSE(logic->LevelUp());
  logic->Add("exp", logic->GetMaxExp(1) + 2);
  EXPECT_TRUE(logic->LevelUp());
  EXPECT_EQ(logic->GetExp(), 2);
}

TEST_F(PlayerStateTest, ABrokenTableIsNamed) {
  WriteAsset("data/level.json", R"({"datas": [{"id": 1}, {"id": 1}]})");
  std::vector<std::string> failed;
  KivJsonMeta::Instance()->LoadJsonAll([&](const auto& files) { failed = files; });
  Frames(2);
  EXPECT_EQ(failed, std::vector<std::string>{"data/level"});
  EXPECT_TRUE(Logged("row 2"));
}

TEST_F(PlayerStateTest, AFailedSendLeavesItsFieldsUnsentAndTheVersionAdvanced) {
  Http::SetNetworkDown(true);
  record->Save("gold", "5");
  record->TimeUpdate();
  Http::WaitForRequests();
  Frames(2);
  EXPECT_EQ(Store::GetString("unsent_P"), "gold");
  EXPECT_EQ(Store::GetString("versionP"), "1");
}

TEST_F(PlayerStateTest, RestoringMapsMembersAndKeepsAbsentFields) {
  record->Save("fish", "7");
  record->Init(Json::Parse(R"({"level": "4", "gold": "9", "workdata": "A|z7|x"})").As<GetALLData>());
  EXPECT_EQ(Store::GetString("levP"), "4");
  EXPECT_EQ(logic->Gold(), 9);
  EXPECT_EQ(logic->Fish(), 7);
  EXPECT_EQ(KivWorkData::Instance()->GetD(7), "x");
}

TEST_F(PlayerStateTest, WorkDataSlotsNeverShift) {
  KivWorkData* slots = KivWorkData::Instance();
  slots->Init({{"workdata", "Aa|z5|b|c|z2|d"}});
  slots->SetD(6, "x|y");
  slots->SetD(6, "zed");
  slots->SetD(5, "");
  EXPECT_EQ(record->Get("workdata"), "Aa|z6|c|d");
}

TEST_F(PlayerStateTest, HeartsRegenerateAndSumsAreSafe) {
  record->InitAllPlugin();
  ASSERT_TRUE(logic->SubHeart(10));
  Clock::Advance(250);
  EXPECT_EQ(logic->GetHeart().heart, 92);
  EXPECT_EQ(logic->GetHeart().sup_sum_tm, 110);
  EXPECT_FALSE(logic->Sub("gold", 300));
  EXPECT_EQ(logic->Add("gold", INT32_MAX), INT32_MAX);
  record->Save("fish", "many");
  EXPECT_EQ(logic->Add("fish", 1), 1);
}

TEST_F(PlayerStateTest, OnlyAnAnswerOfZeroDeliversAPurchase) {
  record->InitAllPlugin();
  std::vector<bool> answers;
  const auto pay = [&] { logic->Pay("diamond_12", [&](bool paid) { answers.push_back(paid); }); };
  pay();
  pay();
  KivSDKCallBack::Instance()->Message("KivFramework.sdks.KivSdk_gp,Appret,payed,0,A-1");
  pay();
  KivSDKCallBack::Instance()->Message("KivFramework.sdks.KivSdk_gp,Appret,payed,oops");
  EXPECT_EQ(answers, (std::vector{false, true, false}));
  EXPECT_EQ(logic->Diamond(), 300);
}

}  // namespace
}  // namespace KivFramework
