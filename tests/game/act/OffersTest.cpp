#include <gmock/gmock.h>

#include "game/act/KivActMysteryBoxLogic.h"
#include "game/act/KivActSevenShareLogic.h"
#include "game/act/KivActivityLogic.h"
#include "game/board/KivMergeMapData.h"
#include "game/board/KivTileData.h"
#include "game/board/KivTimeManager.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/data/KivJsonShop.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/sdks/KivADManager.h"
#include "game/sdks/KivAds.h"
#include "game/sdks/KivSDKCallBack.h"
#include "game/shop/KivShopLogic.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

constexpr int kNow = 1800000000;  // 2027-01-15 08:00 UTC
constexpr int kDay = KivDateTools::kSecondsPerDay;

// The shipped tables and a logged-in player, on the device unless told otherwise.
class OffersTest : public GameTest {
 protected:
  OffersTest() {
    NativeBridge::Register(KivAds::kNativeClass, ads);
    Store::Open(folder.Path() / "data");
    Clock::Simulate(kNow);
    LoadTables();
    Platform::Facts().id = PlatformId::Android;
    Hux::Flags().isAndroid = Hux::Flags().isApp = true;
    Hux::Flags().isGM = false;
    SignIn();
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

  std::shared_ptr<NativeRecorder> ads = std::make_shared<NativeRecorder>();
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
  service->DecodeCfg(
      R"({"share": {"e": "1|3"}, "dailym": {"e": "1|1"}, "blindbox": {"e": "broken"}, "offer": {"level": "high"}})");
  EXPECT_NE(service->GetActivity("share"), nullptr);
  EXPECT_EQ(service->GetActivity("offer"), nullptr);  // does not read, and takes nobody else with it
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

  // A day-change event on the same date leaves today's share done, and says why a share is refused.
  KivEventOnTime{0};
  EXPECT_TRUE(share->isTodayShare);
  EXPECT_FALSE(share->IsOpen());
  EXPECT_EQ(share->Refusal(), "share.tips_hasShared");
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

// ---- The day's tile offers.

TEST_F(OffersTest, AnOffersPriceAndTheRefreshPriceFollowTheirRules) {
  for (const auto& [old, discount, price] : std::vector<std::tuple<int, int, int>>{
           {1, 90, 1}, {1, 10, 1}, {20, 10, 18}, {250, 25, 187}, {100, 90, 10}, {3, 50, 1}, {4900, 25, 3675}})
    EXPECT_EQ(KivShopLogic::DiscountPrice(old, discount), price) << old << " " << discount;
  for (const auto& [n, diamonds] :
       std::vector<std::pair<int, int>>{{0, 20}, {1, 25}, {15, 95}, {16, 100}, {20, 100}})
    EXPECT_EQ(KivShopLogic::RefreshPrice(n), diamonds) << n;
  std::map<int, int> discounts;
  for (int i = 0; i < 5000; ++i) ++discounts[KivShopLogic::GetProb()];
  EXPECT_EQ(discounts.size(), 5u);
  EXPECT_NEAR(discounts[10], 3000, 150);
  EXPECT_NEAR(discounts[90], 100, 50);
}

TEST_F(OffersTest, AStaleRecordGivesWayToSixNewOffersAndTheRefreshCountStartsAgain) {
  KivWorkData* work = KivWorkData::Instance();
  const std::string today =
      std::to_string(kNow) + ":1101_2_5:1102_0_9:1103_5_1:1104_0_0:1105_0_0:1106_1_3:0_0_0:0_0_0";
  work->SetD(KivWorkData::WD_SHOP_ELEMENT, today);
  work->SetD(KivWorkData::WD_SHOP_ELEMENT_COUNT, "7");
  KivShopLogic* logic = KivShopLogic::Instance();
  EXPECT_EQ(Join(logic->Element(), ":"), today);
  EXPECT_EQ(logic->ElementRefreshCount(), 7);
  EXPECT_EQ(logic->BuyElement(1), 3);
  EXPECT_EQ(logic->BuyElement(9), 0);
  logic->BuyElementPrice(4, 12);
  EXPECT_EQ(work->GetD(KivWorkData::WD_SHOP_ELEMENT),
            std::to_string(kNow) + ":1101_3_5:1102_0_9:1103_5_1:1104_0_12:1105_0_0:1106_1_3:0_0_0:0_0_0");

  // The next process on the next day.
  Clock::Simulate(kNow + kDay);
  logic->element.clear();
  const std::vector<std::string> fresh = logic->Element();
  ASSERT_EQ(fresh.size(), 9u);
  EXPECT_EQ(fresh[0], std::to_string(kNow + kDay));
  for (int i = 1; i <= 6; ++i) EXPECT_THAT(fresh[i], testing::EndsWith("_0_0")) << i;
  EXPECT_EQ(fresh[7], "0_0_0");
  EXPECT_EQ(fresh[8], "0_0_0");
  EXPECT_EQ(logic->ElementRefreshCount(), 0);

  int done = 0;
  logic->RefrshElement(logic->ElementRefreshCount(), [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(logic->ElementRefreshCount(), 1);
  TakeExceptions();
}

TEST_F(OffersTest, TheBoardChainPickWantsThreeOrTwoLowestIdsInARow) {
  KivShopLogic* logic = KivShopLogic::Instance();
  auto& index = KivMergeMapData::Instance()->dictTileIdCache;
  const auto seen = [&](std::initializer_list<int> ids) {
    for (int id : ids) index[id];
  };
  seen({1301, 1302});
  EXPECT_EQ(logic->DealEleFour(), 1301);
  seen({1101, 1103});  // a and a + 2: no candidate
  EXPECT_EQ(logic->DealEleFour(), 1301);
  seen({1102});
  for (int i = 0; i < 20; ++i) EXPECT_EQ(logic->DealEleFour(), 1101);
  index.clear();  // ids once seen stay candidates
  EXPECT_EQ(logic->DealEleFour(), 1101);

  // An offer the data cannot fill takes the lowest element of a chain of plain tiles on the board.
  EXPECT_EQ(logic->LowBoardElement(), 0);
  const auto shell = std::make_unique<KivTileData>(1104);
  const auto coin = std::make_unique<KivTileData>(10301);
  index[1104].push_back(shell.get());
  index[10301].push_back(coin.get());
  EXPECT_EQ(logic->LowBoardElement(), 1101);
}

TEST_F(OffersTest, TheBestChoiceTierRisesWithBothPacksAndFallsWhenItsTimeRunsOut) {
  WriteAsset("data/shop.json", R"({"datas": [{"id": "bestchioce", "data": [
      {"type": "small", "idx": 1, "gpid": "best_1", "awd": "1101:1", "time": 3600},
      {"type": "small", "idx": 2, "gpid": "best_2", "awd": "1102:1", "time": 3600},
      {"type": "big", "idx": 3, "gpid": "best_3", "awd": "1103:1", "time": 7200},
      {"type": "big", "idx": 4, "gpid": "best_4", "awd": "1104:1", "time": 7200}]}]})");
  LoadTables();
  KivShopLogic* logic = KivShopLogic::Instance();
  const auto record = [] { return KivWorkData::Instance()->GetD(KivWorkData::WD_SHOP_BESTCHIOCE); };
  EXPECT_EQ(logic->BestChioce()[1], "small");
  EXPECT_THAT(record(), testing::StartsWith(std::to_string(kNow + 3600) + ":small:0:0:"));
  EXPECT_EQ(logic->GetBestChioce("best_3")->idx, 3);
  EXPECT_EQ(logic->GetBestChioce("gold_12"), nullptr);
  logic->SetBestChioce(2);
  EXPECT_THAT(record(), testing::StartsWith(std::to_string(kNow + 3600) + ":small:0:1:"));
  logic->SetBestChioce(1);
  EXPECT_THAT(record(), testing::StartsWith(std::to_string(kNow + 7200) + ":big:0:0:"));
  logic->SetBestChioce(1);
  logic->SetBestChioce(2);  // the last tier stays
  EXPECT_THAT(record(), testing::StartsWith(std::to_string(kNow + 7200) + ":big:0:0:"));
  Clock::Simulate(kNow + 7201);
  EXPECT_EQ(logic->BestChioce()[1], "small");
  EXPECT_THAT(record(), testing::StartsWith(std::to_string(kNow + 7201 + 3600) + ":small:0:0:"));
  TakeExceptions();
}

// ---- One day for every rule: the server's clock in the device's zone, from local midnight to local
// midnight.

struct Zone {
  int utcOffset;    // the device's zone, in seconds ahead of UTC
  int serverAhead;  // the server's clock, in seconds ahead of the device's
};

void PrintTo(const Zone& zone, std::ostream* out) {
  *out << "zone " << zone.utcOffset << ", server " << zone.serverAhead << " s ahead";
}

class LocalDayTest : public OffersTest, public testing::WithParamInterface<Zone> {
 protected:
  // Sets the device's clock so that the server's stands at `time`.
  void At(int time) const {
    Clock::Simulate(time - GetParam().serverAhead, GetParam().utcOffset);
    KivDateTools::SetTmdv(GetParam().serverAhead);
  }
  // The server's Unix second of the first local midnight after kNow.
  int Midnight() const {
    const int zone = GetParam().utcOffset;
    return (kNow + zone) / kDay * kDay + kDay - zone;
  }
  // The local date of a moment, as the server names an event's days.
  std::string LocalDate(int time) const { return KivDateTools::TimestampToDay(time + GetParam().utcOffset); }
};

TEST_P(LocalDayTest, EveryDayRuleTurnsWhenTheGameClockAnnouncesTheDay) {
  const int midnight = Midnight();
  const std::string lateStamp = std::to_string(midnight - 2);
  At(midnight - 2);
  SetLevel(5);
  // An event that began with today and ends with tomorrow.
  KivActivityLogic::Instance()->DecodeCfg(ShareCfg(LocalDate(midnight - kDay), LocalDate(midnight + kDay)));
  KivActSevenShareLogic* share = KivActSevenShareLogic::Instance();
  share->Init();
  EXPECT_EQ(share->GetEndTime(), kDay + 2);
  EXPECT_TRUE(share->OnShared());

  // In the last seconds of the day: the offers are drawn, a record begun at the midnight that started the day
  // is today's and one a second older is not, the day's heart packs and rows are used up, and so is the
  // day's last view.
  KivShopLogic* shop = KivShopLogic::Instance();
  EXPECT_EQ(shop->Element()[0], lateStamp);
  const std::string begun = std::to_string(midnight - kDay);
  EXPECT_EQ(KivShopLogic::DayRecord(begun + ":7:2:2", 3, midnight - 2), begun + ":7:2:2");
  EXPECT_EQ(KivShopLogic::DayRecord(std::to_string(midnight - kDay - 1) + ":7:2:2", 3, midnight - 2),
            lateStamp + ":0:0:0");
  EXPECT_EQ(shop->GetDBuyH(), 0);
  shop->Refrsh(1, 7);
  shop->SetGBuyH();
  shop->SetGBuyH();
  EXPECT_EQ(shop->GetDBuyH(), -1);
  KivADManager* ads = KivADManager::Instance();
  ads->jsonDic[100].maxCount = 1;
  ads->jsonDic[100].watchCd = 0;
  ads->SaveIdData(100, midnight - 2, 1);
  EXPECT_EQ(ads->GetAdState(100).code, KivADState::cannot_count);

  // The game clock counts down to the same midnight and announces the day then.
  EXPECT_EQ(KivDateTools::GetOneDayTime(), 2);
  auto* clock = Node::Create("main")->AddComponent<KivTimeManager>();
  Frames(1);
  clock->Init();
  EXPECT_EQ(clock->secondToNextDay, 2);
  int days = 0;
  KivEvent::On<KivEventOnTime>(this, [&] { ++days; });
  while (KivDateTools::GetCurtm() <= midnight) runtime->Frame(0.5F);
  EXPECT_EQ(days, 1);
  EXPECT_EQ(clock->secondToNextDay, kDay - 1);

  // Straight after it, in the same run, the new day has its own share, offers, packs, rows and views.
  EXPECT_TRUE(share->IsOpen());
  EXPECT_TRUE(share->OnShared());
  EXPECT_EQ(Slot(KivWorkData::WD_7SHARE_DAY), "2");
  share->Init();  // the next fetch of the activities agrees that today's share is done
  EXPECT_TRUE(share->isTodayShare);
  EXPECT_NE(shop->Element()[0], lateStamp);
  EXPECT_EQ(Split(Slot(KivWorkData::WD_SHOP_ELEMENT), ":")[0], shop->Element()[0]);
  EXPECT_EQ(shop->GetDBuyH(), 0);
  EXPECT_EQ(shop->GetGBuyH(), 0);
  EXPECT_EQ(Split(KivLocalDB::JRead(KivLocalDB::BUY_HEART), ":")[1], "0");
  EXPECT_EQ(KivShopLogic::DayRecord(lateStamp + ":7:2:2", 3, KivDateTools::GetCurtm()),
            std::to_string(KivDateTools::GetCurtm()) + ":0:0:0");
  EXPECT_EQ(ads->GetAdState(100).code, KivADState::can);
  TakeExceptions();
}

TEST_P(LocalDayTest, TheShareEventRunsFromTheLocalMidnightOfItsStartToThatOfItsEnd) {
  const int midnight = Midnight();
  SetLevel(5);
  KivActivityLogic::Instance()->DecodeCfg(ShareCfg(LocalDate(midnight), LocalDate(midnight + kDay)));
  KivActSevenShareLogic* share = KivActSevenShareLogic::Instance();
  for (const auto& [time, open] : std::vector<std::pair<int, bool>>{
           {midnight - 1, false}, {midnight, true}, {midnight + kDay - 1, true}, {midnight + kDay, false}}) {
    At(time);
    share->Init();
    EXPECT_EQ(share->IsOpen(), open) << time - midnight;
  }
  EXPECT_EQ(share->GetEndTime(), 0);

  // A share stored before the start is an earlier event's.
  KivWorkData::Instance()->SetD(KivWorkData::WD_7SHARE_DAY, "3");
  KivWorkData::Instance()->SetD(KivWorkData::WD_7SHARE_ST, std::to_string(midnight - 1));
  At(midnight);
  share->Init();
  EXPECT_EQ(share->shareDays, 0);
  EXPECT_TRUE(share->OnShared());
  EXPECT_EQ(Slot(KivWorkData::WD_7SHARE_DAY), "1");
}

// A day is announced once the local date has moved past the last one announced, whatever the clock or the
// zone do meanwhile, and the share follows: a new day that is not one leaves today's share done.
TEST_F(OffersTest, ADayIsAnnouncedOnlyWhenTheLocalDateMovesPastTheLastOne) {
  const int midnight = kNow / kDay * kDay + kDay;  // 2027-01-16 00:00 UTC
  Clock::Simulate(midnight - 10);
  SetLevel(5);
  KivActivityLogic::Instance()->DecodeCfg(ShareCfg("2027-1-1", "2027-2-1"));
  KivActSevenShareLogic* share = KivActSevenShareLogic::Instance();
  share->Init();
  EXPECT_TRUE(share->OnShared());
  Ref<Node> main = Node::Create("main");
  main->AddComponent<KivTimeManager>();
  Frames(1);
  KivTimeManager::Instance()->Init();
  int days = 0;
  KivEvent::On<KivEventOnTime>(this, [&] { ++days; });

  struct Moment {
    const char* what;
    std::function<void()> happen;
    int announced;   // day changes announced in the seconds after it
    bool shareOpen;  // the share's button then
  };
  const auto set = [](int time, int zone) { return [=] { Clock::Simulate(time, zone); }; };
  const Moment moments[] = {
      {"the game runs past midnight", set(midnight + 1, 0), 1, true},
      {"today's share", [&] { EXPECT_TRUE(share->OnShared()); }, 0, false},
      {"the clock is set back an hour", set(midnight - 3600, 0), 0, false},
      {"and comes to the same midnight again", set(midnight + 5, 0), 0, false},
      {"the zone moves west while the game is away", set(midnight + 60, -7200), 0, false},
      {"and back east", set(midnight + 60, 0), 0, false},
      {"the zone moves east across the next midnight", set(midnight + kDay - 1800, 3600), 1, true},
      {"a new main scene after a night away",
       [&] {
         main->Destroy();
         Frames(1);
         Clock::Simulate(midnight + 2 * kDay + 60, 3600);
         main = Node::Create("main");
         main->AddComponent<KivTimeManager>();
         Frames(1);
         KivTimeManager::Instance()->Init();
       },
       1, true},
  };
  for (const Moment& moment : moments) {
    days = 0;
    moment.happen();
    for (int i = 0; i < 6; ++i) runtime->Frame(0.5F);
    EXPECT_EQ(days, moment.announced) << moment.what;
    EXPECT_EQ(share->IsOpen(), moment.shareOpen) << moment.what;
    if (!moment.shareOpen) {
      EXPECT_EQ(share->Refusal(), "share.tips_hasShared") << moment.what;
    }
  }
}

// West of UTC, on it and east of it, and with the server's clock 20 minutes ahead of the device's or behind.
INSTANTIATE_TEST_SUITE_P(EveryZone, LocalDayTest,
                         testing::Values(Zone{-36000, 0}, Zone{0, 0}, Zone{28800, 0}, Zone{28800, 1200},
                                         Zone{-36000, -1200}),
                         [](const testing::TestParamInfo<Zone>& info) {
                           return fmt::format("zone{}{}_server{}{}", info.param.utcOffset < 0 ? "M" : "P",
                                              std::abs(info.param.utcOffset),
                                              info.param.serverAhead < 0 ? "M" : "P",
                                              std::abs(info.param.serverAhead));
                         });

}  // namespace
}  // namespace KivFramework
