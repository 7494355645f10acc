/*
 * Checks how a player's record is changed, stored on the device, sent to the server and restored,
 * with the cipher, data tables, work slots, hearts and purchases around it. The tests reach the
 * game through its singletons, so the base fixture fixes the clock and signs in before it reads
 * the record. A derived fixture runs a local HTTP server and points the game at it. Sends finish
 * on other threads, so a test must wait for the requests and run frames before it looks at the
 * outcome.
 */
#include <httplib.h>

#include <mutex>
#include <thread>

#include "game/common/KivGameConfig.h"
#include "game/data/KivJsonMeta.h"
#include "game/data/KivJsonRes.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/lib/net/KivStringUtil.h"
#include "game/sdks/KivSDKCallBack.h"
#include "game/sdks/KivSdkIns.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

class PlayerStateTest : public GameTest {
 protected:
  PlayerStateTest() {
    // A fixed time lets tests use absolute timestamps: an end at 1800000600 leaves exactly 600
    // seconds.
    Clock::Simulate(1800000000);
    SignIn();
    record->ReadUserDataFromLc();
  }

  KivUserData* record = KivUserData::Instance();
  KivUserLogic* logic = KivUserLogic::Instance();
};

// A game server that answers every "user/set" with the code of the moment and keeps what it was sent.
class SaveRouteTest : public PlayerStateTest {
 protected:
  SaveRouteTest() {
    // With one request per connection, no server worker stays waiting on an idle connection.
    server_.set_keep_alive_max_count(1);
    server_.Get("/user/set", [this](const httplib::Request& request, httplib::Response& reply) {
      const std::scoped_lock lock(mutex_);
      sent_.push_back(Json::Parse(request.get_param_value("content")));
      // Doubled braces are literal ones in fmt, so code 5 gives
      // marlo_({"code":5,"msg":"","error":"","data":{}}).
      reply.body = fmt::format(R"(marlo_({{"code":{},"msg":"","error":"","data":{{}}}}))", code);
    });
    const int port = server_.bind_to_any_port("127.0.0.1");
    // The port is bound before the thread starts, so it is already known here. The loop below
    // waits until the server runs, because stop() has no effect on one that is not yet running.
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    KivGameConfig::Set("svip", Json(fmt::format("http://127.0.0.1:{}", port)));
  }
  // Stopping makes the listening call return. The thread is declared last and so is destroyed
  // first, joining while the server, the list and the mutex still exist.
  ~SaveRouteTest() override { server_.stop(); }

  // The game's seconds, with the replies of whatever they sent.
  void Ticks(int count) {
    for (int tick = 0; tick < count; ++tick) {
      record->TimeUpdate();
      // Handling the reply before the next second lets a failed send count as failed by the next
      // check.
      Deliver();
    }
  }
  void Deliver() {
    Http::WaitForRequests();
    Frames();
  }
  std::vector<Json> Sent() {
    const std::scoped_lock lock(mutex_);
    return sent_;
  }
  // Two different fallbacks tell a request that never came from one that came without the field.
  std::string SentField(std::size_t request, std::string_view field) {
    const std::vector<Json> sent = Sent();
    return request < sent.size() ? sent[request][field].Or(std::string("(none)")) : "(not sent)";
  }

  // Atomic because the test writes it while the server thread may read it.
  std::atomic<int> code = 0;

 private:
  std::mutex mutex_;
  std::vector<Json> sent_;
  httplib::Server server_;
  std::jthread thread_;
};

TEST(CipherTest, MatchesVectorsAndRefusesWhatItCannotCarry) {
  // The result holds the characters of the text and of the third argument, interleaved: 9 and 11
  // give 20 here. The key adds none of its own.
  EXPECT_EQ(KivStringUtil::Encrypt(R"({"a":"b"})", "k3y", "dw7inn4key8"), R"("e7{"a"y":b8d}winn4k)");
  EXPECT_EQ(KivStringUtil::Encrypt(R"({"nkname":"中","lev":"12"})", "9f3ac01b7e", "dw7inn4key107"),
            R"(:w,1""中2vd10nkn{"ien:e7ymn4k"l"e""}a"7)");
  for (const char* text : {"{}", "café", "ab😀"}) EXPECT_FALSE(KivStringUtil::Encrypt(text, "k3y", "m1"));
  EXPECT_FALSE(KivStringUtil::Encrypt("abc", "", "m1"));
}

TEST_F(PlayerStateTest, ShippedTablesLoadAndLevellingNeedsExperience) {
  LoadTables();
  ASSERT_NE(KivJsonRes::GetDataFromId(101001), nullptr);
  record->InitAllPlugin();
  EXPECT_FALSE(logic->LevelUp());
  // Two points above the cost of level 1, so the level is paid for and the surplus of 2 remains.
  logic->Add("exp", logic->GetMaxExp(1) + 2);
  EXPECT_TRUE(logic->LevelUp());
  EXPECT_EQ(logic->GetExp(), 2);
}

TEST_F(PlayerStateTest, ABrokenTableIsNamed) {
  // The repeated id is in the second row, and rows are counted from 1, hence "row 2" in the
  // message.
  WriteAsset("data/level.json", R"({"datas": [{"id": 1}, {"id": 1}]})");
  std::vector<std::string> failed;
  KivJsonMeta::Instance()->LoadJsonAll([&](const auto& files) { failed = files; });
  Frames(2);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_TRUE(failed[0].starts_with("data/level: row 2: ")) << failed[0];
  EXPECT_TRUE(Logged("data/level: row 2: "));
}

TEST_F(SaveRouteTest, AFailedPeriodicSendIsSentAgainAndTheVersionAdvancesEverywhere) {
  code = 5;
  // Both saves fall into one unsent batch, so the version moves once, to 1, and only the last gold
  // value is sent.
  record->Save("gold", "5");
  record->Save("gold", "6");
  EXPECT_EQ(record->Get("version"), "1");
  EXPECT_EQ(Store::GetString("versionP"), "1");
  Ticks(1);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(SentField(0, "gold"), "6");
  EXPECT_EQ(SentField(0, "version"), "1");
  EXPECT_EQ(Store::GetString("unsent_P"), "gold");

  code = 0;
  Ticks(3);  // the next check, three seconds on
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(SentField(1, "gold"), "6");
  EXPECT_EQ(Store::GetString("unsent_P"), "");

  // The first save after a successful send opens a new batch with version 2, which no longer
  // carries gold.
  record->Save("lev", "3");
  EXPECT_EQ(record->Get("version"), "2");
  EXPECT_EQ(Store::GetString("versionP"), "2");
  Ticks(3);
  ASSERT_EQ(Sent().size(), 3u);
  EXPECT_EQ(SentField(2, "lev"), "3");
  EXPECT_EQ(SentField(2, "version"), "2");
  EXPECT_EQ(SentField(2, "gold"), "(none)");
}

TEST_F(SaveRouteTest, AQueuedSendSucceedsOnlyWithCodeZeroAndKeepsWhatWasQueuedMeanwhile) {
  record->InitAllPlugin();
  logic->Add("gold", 5);
  code = 5;
  record->Savev2();
  // The content of the send is already fixed, so diamond must stay queued for the next one,
  // whatever the reply.
  logic->Add("diamond", 1);  // while the send is under way
  Deliver();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(SentField(0, "gold"), "205");
  EXPECT_EQ(SentField(0, "diamond"), "(none)");
  EXPECT_EQ(SentField(0, "order"), "1");

  code = 0;
  // The refused gold goes out again together with diamond. The order number still rises to 2,
  // since a failed send uses up its number.
  record->Savev2();
  Deliver();
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(SentField(1, "gold"), "205");
  EXPECT_EQ(SentField(1, "diamond"), "201");
  EXPECT_EQ(SentField(1, "order"), "2");
  EXPECT_NE(SentField(1, "savetm"), "(none)");

  record->Savev2();  // nothing is left
  Deliver();
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(SaveRouteTest, AQueuedSendCarriesTheAdvancedCounterOfAPlayerWithARecord) {
  record->Save("lev", "3");
  // The counter continues from the stored value: 4 becomes 5 in the request and in the store.
  record->Save("order", "4");
  record->Save("workdata", "Aa");  // queued at the start too
  record->InitAllPlugin();
  record->Savev2();
  Deliver();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(SentField(0, "order"), "5");
  EXPECT_EQ(SentField(0, "workdata"), "Aa");
  EXPECT_EQ(Store::GetString("orderP"), "5");
}

TEST_F(PlayerStateTest, RestoringTakesEveryMemberSentAndNothingElse) {
  record->Save("fish", "7");
  record->Save("icon", "1||3");
  // Some members arrive under other names than the record uses: level is stored as lev, heartTime
  // as heart_tm. Fish and icon are not sent, so their earlier values must survive.
  record->Init(Json::Parse(R"({"level": "4", "gold": "9", "heartTime": "1799999000", "workdata": "A|z7|x",
                               "guide": "1,2", "unlimited_heart_tm": "1800000600", "nkname": null})")
                   .As<GetALLData>());
  EXPECT_EQ(Store::GetString("levP"), "4");
  EXPECT_EQ(record->Get("heart_tm"), "1799999000");
  EXPECT_EQ(Store::GetString("guideP"), "1,2");
  EXPECT_EQ(logic->Gold(), 9);
  EXPECT_EQ(logic->Fish(), 7);
  EXPECT_EQ(record->Get("icon"), "1||3");
  EXPECT_EQ(KivWorkData::Instance()->GetD(7), "x");
  EXPECT_EQ(logic->GetUnlimitedSuptm(), 600);
}

TEST_F(PlayerStateTest, ARestoredRecordKeepsItsValuesWhenItLacksTheLevel) {
  // A sent "0" is a real value and replaces the default, while the missing diamond and level keep
  // 200 and 1.
  record->Init(Json::Parse(R"({"gold": "9", "fish": "0"})").As<GetALLData>());
  EXPECT_EQ(logic->Gold(), 9);
  EXPECT_EQ(logic->Fish(), 0);
  EXPECT_EQ(logic->Diamond(), 200);
  EXPECT_EQ(logic->GetLevel(), 1);
  EXPECT_EQ(Store::GetString("goldP"), "9");
}

TEST_F(PlayerStateTest, ABindingAnswersTheCallerAndKeepsTheKeyOfTheRecord) {
  std::vector<std::pair<int, std::string>> answers;
  const auto bind = [&] {
    record->Binding([&](int code, const std::string& message) { answers.emplace_back(code, message); });
  };
  bind();
  KivSDKCallBack::Instance()->Message("KivFramework.sdks.KivSdk_gp,Appret,logined,7,denied");
  bind();
  // The open id changes to STORE-1, but the local id stays P, so later saves still land under keys
  // such as goldP.
  KivSDKCallBack::Instance()->Message("KivFramework.sdks.KivSdk_gp,Appret,logined,0,Sam,STORE-1");
  EXPECT_EQ(answers, (std::vector<std::pair<int, std::string>>{{7, "denied"}, {0, "login_ok"}}));
  EXPECT_TRUE(Logged("ud_lc: "));
  EXPECT_EQ(KivSdkIns::GetOpenId(), "STORE-1");
  EXPECT_EQ(KivLocalDB::GetPID(), "P");
  record->Save("gold", "3");
  EXPECT_EQ(Store::GetString("goldP"), "3");
}

TEST_F(PlayerStateTest, WorkDataSlotsNeverShift) {
  KivWorkData* slots = KivWorkData::Instance();
  slots->Init({{"workdata", "Aa|z5|b|c|z2|d"}});
  // A bar separates entries and a leading z marks a gap, so either text would be misread on
  // loading. Both are refused and slot 6 keeps c.
  slots->SetD(6, "x|y");
  slots->SetD(6, "zed");
  // Clearing slot 5 removes b and widens the gap from z5 to z6, which keeps c in slot 6.
  slots->SetD(5, "");
  EXPECT_EQ(record->Get("workdata"), "Aa|z6|c|d");
  EXPECT_TRUE(Logged("cannot hold \"x|y\""));
  EXPECT_TRUE(Logged("cannot hold \"zed\""));
  slots->SetD(0, "");
  slots->SetD(20, "e");
  EXPECT_EQ(record->Get("workdata"), "A|z6|c|d|z14|e");
  slots->Init({{"workdata", record->Get("workdata")}});
  EXPECT_EQ(slots->GetD(6), "c");
  EXPECT_EQ(slots->GetD(20), "e");
}

TEST_F(PlayerStateTest, HeartsRegenerateAndSumsAreSafe) {
  record->InitAllPlugin();
  ASSERT_TRUE(logic->SubHeart(10));
  // The figures fit one heart per 120 seconds from 100: 90 are left, 250 seconds restore 2 and run
  // 10 into the next, leaving 110.
  Clock::Advance(250);
  EXPECT_EQ(logic->GetHeart().heart, 92);
  EXPECT_EQ(logic->GetHeart().sup_sum_tm, 110);
  EXPECT_FALSE(logic->Sub("gold", 300));
  // Adding to the 200 already held stops at the 32-bit maximum instead of wrapping round.
  EXPECT_EQ(logic->Add("gold", INT32_MAX), INT32_MAX);
  // Text that is no number counts as 0, so adding 1 gives 1.
  record->Save("fish", "many");
  EXPECT_EQ(logic->Add("fish", 1), 1);
  EXPECT_TRUE(Logged("record field fish is no number: many"));
}

TEST_F(PlayerStateTest, ARefusedPurchaseIsNotReported) {
  record->InitAllPlugin();
  std::vector<int> answers;
  // The price is 300 gold or 5 diamonds. With 200 gold the first is refused, then diamonds pay and
  // drop to 195, so the callback runs twice.
  logic->Buy(300, 5, "hint", 1, [&](int code) { answers.push_back(code); });
  EXPECT_EQ(answers, (std::vector{KivUserLogic::kShortOfGold, KivUserLogic::kBought}));
  EXPECT_FALSE(Logged("purchase: item:gold_hint"));
  EXPECT_TRUE(Logged("purchase: item:diamond_hint,itemNumber:1,cu:195,price:5"));
  EXPECT_EQ(logic->Gold(), 200);
}

TEST_F(PlayerStateTest, OnlyAnAnswerOfZeroDeliversAPurchase) {
  record->InitAllPlugin();
  std::vector<bool> answers;
  const auto pay = [&] { logic->Pay("diamond_12", [&](bool paid) { answers.push_back(paid); }); };
  pay();
  pay();
  KivSDKCallBack::Instance()->Message("KivFramework.sdks.KivSdk_gp,Appret,payed,0,A-1");
  pay();
  // An answer that is not a number must not be read as 0. Diamonds therefore rise just once, from
  // 200 to 300.
  KivSDKCallBack::Instance()->Message("KivFramework.sdks.KivSdk_gp,Appret,payed,oops");
  EXPECT_EQ(answers, (std::vector{false, true, false}));
  EXPECT_EQ(logic->Diamond(), 300);
}

}  // namespace
}  // namespace KivFramework
