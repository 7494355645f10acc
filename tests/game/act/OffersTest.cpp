#include <gmock/gmock.h>

#include "game/act/KivActMysteryBoxLogic.h"
#include "game/act/KivActSevenShareLogic.h"
#include "game/act/KivActivityLogic.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/data/KivJsonMeta.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/sdks/KivADManager.h"
#include "game/sdks/KivAds.h"
#include "game/sdks/KivSDKCallBack.h"
#include "game/sdks/KivSdkIns.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

constexpr int kNow = 1800000000;  // 2027-01-15 08:00 UTC
constexpr int kDay = KivDateTools::kSecondsPerDay;

// A native class that notes each call and answers nothing.
struct Recorder : engine::NativeClass {
  std::string Call(std::string_view method, std::string_view argument) override {
    calls.push_back(std::string(method) + " " + std::string(argument));
    return "";
  }
  std::vector<std::string> calls;
};

// The shipped tables and a logged-in player, on the device unless told otherwise.
class OffersTest : public EngineTest {
 protected:
  OffersTest() {
    NativeBridge::Register(KivAds::kNativeClass, ads);
    Store::Open(folder.Path() / "data");
    Clock::Simulate(kNow);
    KivJsonMeta::Instance()->LoadJsonAll([](const auto& files) { ADD_FAILURE() << files[0]; });
    Frames(2);
    Store::SetString("gp_openId", "P");
    Platform::Facts().id = PlatformId::Android;
    Hux::Flags().isAndroid = Hux::Flags().isApp = true;
    Hux::Flags().isGM = false;
    KivSdkIns::Init("gp", [] { KivSdkIns::Auth({}); });
    KivUserData::Instance()->ReadUserDataFromLc();
    KivADManager::Instance()->Init();
  }

  static void Native(const std::string& line) { KivSDKCallBack::Instance()->Message(line); }
  static void SetLevel(int level) { KivUserLogic::Instance()->SetD("lev", level); }
  static std::string Slot(int slot) { return KivWorkData::Instance()->GetD(slot); }

  // "share" from `start` to `end`, opening at level 3.
  static std::string ShareCfg(const std::string& start, const std::string& end) {
    return R"({"week": "5", "share": {"e": "1|3", "start": ")" + start + R"(", "end": ")" + end +
           R"("}, "blindbox": {"e": "1|1"}})";
  }

  std::shared_ptr<Recorder> ads = std::make_shared<Recorder>();
};

// ---- Rewarded ads.

TEST_F(OffersTest, TheVerdictFollowsLevelDailyMaximumAndCoolDownAndStoresANewDay) {
  KivADManager* manager = KivADManager::Instance();
  EXPECT_EQ(manager->GetSaveIdData(101), (std::vector<int>{101, 0, 0}));
  SetLevel(1);
  EXPECT_EQ(manager->GetAdState(101).code, KivADState::can);
  EXPECT_EQ(Store::GetString("ad"), "101,0,0");
  EXPECT_EQ(manager->GetAdState(102).code, KivADState::cannot_lev);  // opens at level 2
  EXPECT_EQ(manager->GetAdState(999).code, KivADState::cannot_noad);
  EXPECT_FALSE(manager->GetAdState(999).adData);

  struct Case {
    int maxCount, watchCd, lastAgo, count;
    KivADState code;
    int cd;
  };
  for (const Case& c :
       {Case{0, 0, 10, 0, KivADState::cannot_count, 0}, Case{1, 0, 10, 1, KivADState::cannot_count, 0},
        Case{2, 60, 10, 1, KivADState::cannot_cd, 50}, Case{2, 60, 61, 1, KivADState::can, 0},
        Case{1, 0, kDay, 1, KivADState::can, 0}}) {
    manager->jsonDic[100].maxCount = c.maxCount;
    manager->jsonDic[100].watchCd = c.watchCd;
    manager->SaveIdData(100, kNow - c.lastAgo, c.count);
    const KivADResult verdict = manager->GetAdState(100);
    EXPECT_EQ(verdict.code, c.code) << c.maxCount << " " << c.lastAgo;
    EXPECT_EQ(verdict.cd, c.cd);
  }
  // Yesterday's views were set back to 0, keeping the time; the other triple stayed in place.
  EXPECT_EQ(Store::GetString("ad"), fmt::format("101,0,0,100,{},0", kNow - kDay));
}

TEST_F(OffersTest, OneVideoGrantsOnceHoweverManyFinishLinesArrive) {
  SetLevel(5);
  std::vector<bool> outcomes;
  KivADManager::Instance()->WatchAd(101, [&](const KivADResult& r) { outcomes.push_back(r.watchSuccess); });
  EXPECT_THAT(ads->calls, testing::ElementsAre("showRewardAd gold"));
  Native("KivFramework.sdks.KivAds,OnStart,started,0");
  Native("KivFramework.sdks.KivAds,OnClick,clicked,0");
  Native("KivFramework.sdks.KivAds,OnFinish,finished,0");
  Native("KivFramework.sdks.KivAds,OnFinish,finished,0");
  Native("KivFramework.sdks.KivAds,OnClick,clicked,0");
  EXPECT_THAT(outcomes, testing::ElementsAre(false, true));  // the click reports a failed view first
  // The gold row has an award, so its triple is written back as it was.
  EXPECT_EQ(KivADManager::Instance()->GetSaveIdData(101), (std::vector<int>{101, 0, 0}));

  // A second request replaces the waiting callback; an error reaches it as a failure.
  outcomes.clear();
  KivADManager::Instance()->WatchAd(100, [&](const KivADResult& r) { outcomes.push_back(r.watchSuccess); });
  Native("KivFramework.sdks.KivAds,OnError,no fill,0");
  Native("KivFramework.sdks.KivAds,OnFinish,finished,0");
  EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
}

TEST_F(OffersTest, OffTheDeviceAVideoSucceedsAtOnce) {
  Hux::Flags().isApp = false;
  SetLevel(5);
  int successes = 0;
  const KivADResult verdict = KivADManager::Instance()->WatchAd(
      101, [&](const KivADResult& r) { successes += r.watchSuccess ? 1 : 0; });
  EXPECT_EQ(verdict.code, KivADState::can);
  EXPECT_EQ(successes, 1);
  Native("KivFramework.sdks.KivAds,OnFinish,finished,0");
  EXPECT_EQ(successes, 1);
}

// ---- The activity list.

TEST_F(OffersTest, TheRuleTextReadsFlagLevelAndDatesAndAMalformedOneIsAbsent) {
  struct Case {
    const char* e;
    bool read;
    std::string flag, start, end;
    int level, day;
  };
  for (const Case& c :
       {Case{"1|5", true, "1", "2027-1-1", "2027-2-1", 5, 0}, Case{"2|7|AB3", true, "2", "A", "B", 7, 3},
        Case{"1|5|AB3X", true, "1", "A", "B", 5, 3}, Case{"1", false}, Case{"1|x", false},
        Case{"1|5|A", false}, Case{"1|5|AB!", false}, Case{"", false}}) {
    ActData entry;
    entry.e = c.e;
    entry.start = "2027-1-1";
    entry.end = "2027-2-1";
    const std::optional<ActData> data = entry.Data();
    ASSERT_EQ(data.has_value(), c.read) << c.e;
    if (!data) continue;
    EXPECT_EQ(data->flag, c.flag);
    EXPECT_EQ(data->level, c.level);
    EXPECT_EQ(data->start, c.start);
    EXPECT_EQ(data->end, c.end);
    EXPECT_EQ(data->day, c.day);
  }
}

TEST_F(OffersTest, TheConfigurationIsFiledByCodeAndTheCacheAnswersAtOnce) {
  KivActivityLogic* service = KivActivityLogic::Instance();
  service->DecodeCfg(R"({"share": {"e": "1|3"}, "dailym": {"e": "1|1"}, "blindbox": {"e": "broken"}})");
  EXPECT_NE(service->GetActivity("share"), nullptr);
  EXPECT_EQ(service->GetActivity("dailym"), nullptr);
  EXPECT_EQ(service->GetActivity("chp"), nullptr);
  EXPECT_EQ(service->GetActivity(""), nullptr);
  EXPECT_EQ(service->dic_activity.size(), 7u);

  KivActMysteryBoxLogic::Instance()->Init();
  EXPECT_FALSE(KivActMysteryBoxLogic::Instance()->actdata);  // its rule text does not read

  service->DecodeCfg("not json");
  EXPECT_TRUE(service->dic_activity.empty());
  TakeExceptions();

  // Within the cache period the map is handed on without a request.
  service->DecodeCfg(ShareCfg("2027-1-1", "2027-2-1"));
  service->activity_tm = kNow + 10;
  int answers = 0;
  service->Activity([&](const KivActivityMap& map) { answers += map.contains("share") ? 1 : 0; });
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(Logged("activity/get2"));
}

// ---- The blind box.

TEST_F(OffersTest, APrizesChanceIsItsWeightOverTheSumAndAWeightOfZeroIsNeverDrawn) {
  const std::vector<KivJsonMBDatas> prizes = {
      {1, "10301", 1, 0, 5}, {2, "10201", 1, 30, 0}, {3, "1102", 1, 10, 0}, {4, "1103", 1, 0, 0}};
  std::map<std::string, int> drawn;
  constexpr int kDraws = 8000;
  for (int i = 0; i < kDraws; ++i) ++drawn[KivActMysteryBoxLogic::ComputAwd(prizes, false)->boxDetail];
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn["10201"], kDraws * 3 / 4, kDraws / 40);
  EXPECT_NEAR(drawn["1102"], kDraws / 4, kDraws / 40);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(KivActMysteryBoxLogic::ComputAwd(prizes, true)->boxDetail, "10301");
  EXPECT_FALSE(KivActMysteryBoxLogic::ComputAwd({{1, "1", 1, 0, 0}}, false));
  EXPECT_FALSE(KivActMysteryBoxLogic::ComputAwd({}, false));
}

TEST_F(OffersTest, EveryOpeningIsCountedAndTheFirstAndEveryTenthDrawSpecial) {
  for (const auto& [opened, special] : std::vector<std::pair<int, bool>>{
           {0, true}, {1, false}, {8, false}, {9, true}, {10, false}, {19, true}})
    EXPECT_EQ(KivActMysteryBoxLogic::IsSpecial(opened), special) << opened;

  KivActMysteryBoxLogic* logic = KivActMysteryBoxLogic::Instance();
  EXPECT_EQ(logic->GetAwd(3).size(), 3u);  // the third parcel draws three cards
  EXPECT_EQ(Slot(KivWorkData::WD_MYBOX_COUNT), "1");
  EXPECT_EQ(logic->GetAwd(4).size(), 1u);
  EXPECT_EQ(Slot(KivWorkData::WD_MYBOX_COUNT), "2");
  // A box without a row is neither drawn nor counted.
  EXPECT_TRUE(logic->GetAwd(99).empty());
  EXPECT_EQ(Slot(KivWorkData::WD_MYBOX_COUNT), "2");
  TakeExceptions();
}

// ---- The seven-day share.

TEST_F(OffersTest, OneShareCountsOneDayAndADayCountsOneShare) {
  SetLevel(5);
  KivActivityLogic::Instance()->DecodeCfg(ShareCfg("2027-1-1", "2027-2-1"));
  KivActSevenShareLogic* share = KivActSevenShareLogic::Instance();
  share->Init();
  EXPECT_TRUE(share->IsOpen());
  EXPECT_EQ(share->GetEndTime(), KivDateTools::GetTimeStameByDate("2027-2-1") - kNow);

  EXPECT_TRUE(share->OnShared());
  EXPECT_FALSE(share->OnShared());  // the second report of the same share
  EXPECT_EQ(Slot(KivWorkData::WD_7SHARE_DAY), "1");
  EXPECT_EQ(Slot(KivWorkData::WD_7SHARE_ST), std::to_string(kNow));
  EXPECT_FALSE(share->IsOpen());

  // The midnight event opens the event again, but the same UTC day still holds its one share.
  KivEventOnTime{0};
  EXPECT_FALSE(share->isTodayShare);
  EXPECT_FALSE(share->OnShared());
  EXPECT_EQ(Slot(KivWorkData::WD_7SHARE_DAY), "1");

  for (int day = 2; day <= 7; ++day) {
    Clock::Simulate(kNow + (day - 1) * kDay);
    share->Init();
    EXPECT_TRUE(share->IsOpen()) << day;
    EXPECT_TRUE(share->OnShared());
  }
  EXPECT_EQ(Slot(KivWorkData::WD_7SHARE_DAY), "7");
  Clock::Simulate(kNow + 7 * kDay);
  share->Init();
  EXPECT_FALSE(share->IsOpen());
  EXPECT_FALSE(share->OnShared());
}

TEST_F(OffersTest, TheShareEventClosesAndRestartsByItsDates) {
  KivActSevenShareLogic* share = KivActSevenShareLogic::Instance();
  KivActivityLogic* service = KivActivityLogic::Instance();
  SetLevel(2);
  service->DecodeCfg(ShareCfg("2027-1-1", "2027-2-1"));
  share->Init();
  EXPECT_FALSE(share->IsOpen());  // below the level
  SetLevel(3);
  EXPECT_TRUE(share->IsOpen());

  service->DecodeCfg(ShareCfg("2027-1-1", "2027-1-10"));
  share->Init();
  EXPECT_FALSE(share->IsOpen());
  EXPECT_LT(share->GetEndTime(), 0);
  service->DecodeCfg(ShareCfg("2027-1-1", "soon"));
  share->Init();
  EXPECT_EQ(share->endST, 0);
  EXPECT_FALSE(share->IsOpen());

  // Three days of an earlier event: a new one starts again from day 1.
  KivWorkData::Instance()->SetD(KivWorkData::WD_7SHARE_DAY, "3");
  KivWorkData::Instance()->SetD(KivWorkData::WD_7SHARE_ST, std::to_string(kNow - 30 * kDay));
  service->DecodeCfg(ShareCfg("2027-1-10", "2027-2-1"));
  share->Init();
  EXPECT_EQ(share->shareDays, 0);
  EXPECT_TRUE(share->IsOpen());
  EXPECT_TRUE(share->OnShared());
  EXPECT_EQ(Slot(KivWorkData::WD_7SHARE_DAY), "1");

  // Without an entry the button state is closed with no countdown.
  service->DecodeCfg(R"({"blindbox": {"e": "1|1"}})");
  KivActSevenShareLogic::Instance()->actdata.reset();
  share->Init();
  EXPECT_FALSE(share->actdata);
  EXPECT_EQ(share->GetEndTime(), 0);
}

}  // namespace
}  // namespace KivFramework
