// The game's client and the local server, each as it ships, talking over loopback HTTP.
#include <limits>

#include "engine/os/Sqlite.h"
#include "game/act/KivActSevenShareLogic.h"
#include "game/act/KivActivityLogic.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserData.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/log/KivSvrLog.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/net/KivHttpRequest.h"
#include "game/lib/net/KivNetData.h"
#include "game/lib/net/KivStringUtil.h"
#include "game/lib/net/KivVornNet.h"
#include "game/sdks/KivSdkIns.h"
#include "local/device/Device.h"
#include "local/server/LocalServer.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

constexpr std::int64_t kNow = 1'800'000'000;
constexpr const char* kGuest = "0A1B2C3D4E5F60718293A4B5C6D7E8F90A1B";

class ClientServerTest : public EngineTest {
 protected:
  ClientServerTest() {
    Clock::Simulate(kNow);
    StartServer();
    Store::SetString("gp_openId", kGuest);
    KivSdkIns::Init("gp", [] { KivSdkIns::Auth({}); });
    KivUserData::Instance()->ReadUserDataFromLc();
  }

  void StartServer() {
    server.reset();
    server.emplace(
        local::ServerOptions{folder.Path() / "server.db", KivNetData::KEY_CODE(), {"picture"}, kNow});
    Platform::Facts().launchSettings["server"] = server->Address();
  }

  // Lets the requests in flight, and those that their replies send, finish.
  void Settle() {
    for (int i = 0; i < 8; ++i) {
      Http::WaitForRequests();
      Frames();
    }
  }

  NetHandler<LogInData> LogIn() {
    NetHandler<LogInData> answer{.code = 99};
    KivVornNet::Login([&](const NetHandler<LogInData>& reply) { answer = reply; });
    Settle();
    return answer;
  }

  // The reply's code, or -100 when it has none.
  int CodeOf(const HttpReply& reply) {
    return KivGameTools::AnalysNetMsg(reply.body).value_or(Json())["code"].Or(-100);
  }

  // A request as the client builds it, with the query fields given in place of the content step.
  int Send(const std::string& endpoint, const std::vector<std::pair<std::string, std::string>>& fields) {
    KivNetData request(endpoint);
    for (const auto& [name, value] : fields) request.PutP(name, value);
    int code = -200;
    KivHttpRequest::Do(endpoint, request, [&](const HttpReply& reply) { code = CodeOf(reply); });
    Settle();
    return code;
  }

  GetALLData GetAll() {
    GetALLData record;
    KivNetData("user/getall").Send([&](const HttpReply& reply) {
      const Json envelope = KivGameTools::AnalysNetMsg(reply.body).value_or(Json());
      EXPECT_EQ(envelope["code"].Or(-1), 0) << reply.body;
      record = envelope["data"].Or(GetALLData());
    });
    Settle();
    return record;
  }

  std::vector<engine::Sqlite::Row> ServerRows(const char* sql) {
    return engine::Sqlite(folder.Path() / "server.db", "").Run(sql);
  }

  std::optional<local::LocalServer> server;
};

TEST_F(ClientServerTest, LogsInSavesRestoresAndUploadsPaymentsAndReports) {
  const NetHandler<LogInData> login = LogIn();
  ASSERT_EQ(login.code, 0) << login.msg;
  EXPECT_TRUE(KivVornNet::IsLogined());
  EXPECT_EQ(KivVornNet::Pid(), login.data.pid);
  EXPECT_EQ(KivVornNet::Svtm(), std::to_string(kNow));

  // The record's periodic route, with one field that the cipher cannot carry, so that it goes plain.
  KivUserData* record = KivUserData::Instance();
  record->Save("gold", "5");
  record->Save("nkname", "Café & \"Co\" 中");
  record->SavevAll();
  Settle();
  const GetALLData restored = GetAll();
  EXPECT_EQ(restored.fields.at("gold"), "5");
  EXPECT_EQ(restored.fields.at("nkname"), "Café & \"Co\" 中");
  EXPECT_EQ(restored.fields.at("openid"), kGuest);

  // Three payments wait from earlier runs; a fourth uploads the three oldest and waits itself.
  KivTDLog::Init();
  for (const char* order : {"o1", "o2", "o3"})
    KivSvrLog::Push(fmt::format("{}!diamond_12!1.99!100!G-{}!3!{}", order, order, kNow));
  KivTDLog::PayDone("a-or-b", "gold_12!1.99!0!G-4!3");
  Settle();
  EXPECT_EQ(KivLocalDB::JRead("SVRLOGCNT"), "304");
  const auto payments = ServerRows("SELECT order_id, details FROM payments ORDER BY order_id");
  ASSERT_EQ(payments.size(), 3u);
  EXPECT_EQ(payments[0][0], "o1");
  const Json first = Json::Parse(payments[0][1]);
  EXPECT_EQ(first["sku"].Or(""), "diamond_12");
  EXPECT_EQ(first["pf_orderId"].Or(""), "G-o1");
  EXPECT_EQ(first["purtime"].Or(""), std::to_string(kNow));
  EXPECT_EQ(first["openid"].Or(""), kGuest);
  // The next payment takes the one left, with the word "or" gone from its id, and empties the queue.
  KivTDLog::PayDone("o5", "gold_12!1.99!0!G-5!3");
  Settle();
  EXPECT_EQ(ServerRows("SELECT * FROM payments WHERE order_id = 'a--b'").size(), 1u);
  EXPECT_EQ(KivLocalDB::JRead("SVRLOGCNT"), "0");

  // The last operations go out on the fourth tick.
  KivTDLog::Login(kGuest, "Juniper", 3, "gp");
  KivTDLog::PushEvent("openDialog", "dialog_shop");
  for (int tick = 0; tick < 4; ++tick) KivTDLog::Update();
  Settle();
  const auto reports = ServerRows("SELECT details FROM reports WHERE kind = 'lop'");
  ASSERT_EQ(reports.size(), 1u);
  const Json report = Json::Parse(reports[0][0]);
  EXPECT_EQ(report["uname"].Or(""), std::string("gp_") + kGuest);
  EXPECT_EQ(report["oper"].Or(""), "openDialogdialog_shop");
  EXPECT_EQ(report["pid"].Or(""), login.data.pid);
  EXPECT_EQ(report["lev"].Or(""), "3");
}

TEST_F(ClientServerTest, ARecordLongerThanARequestLineUsuallyIsSavedWhole) {
  ASSERT_EQ(LogIn().code, 0);
  std::string orders;
  for (int i = 0; orders.size() < 12000; ++i) orders += fmt::format("{}:1101:2,", 1000 + i);
  KivUserData::Instance()->Save("task", orders);
  KivUserData::Instance()->SavevAll();
  Settle();
  EXPECT_EQ(GetAll().fields.at("task"), orders);
}

TEST_F(ClientServerTest, TheServerRefusesWhatIsForgedRepeatedOrMalformed) {
  ASSERT_EQ(LogIn().code, 0);
  const std::string token = KivVornNet::Token();
  const std::string key = KivNetData::KEY_CODE();
  const std::string change = R"({"exp":"9"})";
  const auto seal = [&](const std::string& text, const std::string& under, const std::string& mark) {
    return KivStringUtil::Encrypt(text, under, mark).value();
  };
  struct Case {
    const char* what;
    const char* endpoint;
    std::vector<std::pair<std::string, std::string>> fields;
    int code;
  };
  const Case cases[] = {
      {"a wrong token", "user/set", {{"content", seal(change, "0123456789abcdef", key + "1")}}, 3},
      {"a wrong mark", "user/set", {{"content", seal(change, token, "abcdefghij1")}}, 3},
      {"a later number first", "user/set", {{"content", seal(change, token, key + "2")}}, 0},
      {"then the earlier one", "user/set", {{"content", seal(change, token, key + "1")}}, 0},
      {"a number seen before", "user/set", {{"content", seal(change, token, key + "2")}}, 4},
      {"plain content whose e deciphers",
       "user/set",
       {{"e", seal("q7mz0xk3vb_e", token, key + "3")}, {"content", change}},
       0},
      {"plain content whose e does not",
       "user/set",
       {{"e", seal("q7mz0xk3vb_e", "other", key + "4")}, {"content", change}},
       3},
      {"plain content without e", "user/set", {{"content", change}}, 3},
      {"no content", "user/set", {}, 1},
      {"content that is no object of texts",
       "user/set",
       {{"content", seal(R"({"exp":9})", token, key + "5")}},
       1},
      {"content that is no JSON", "user/set", {{"content", seal("exp=9", token, key + "6")}}, 1},
      {"a login without an account id", "account/login", {{"content", R"({"lev":"1"})"}}, 1},
  };
  for (const Case& test : cases) EXPECT_EQ(Send(test.endpoint, test.fields), test.code) << test.what;
  KivVornNet::SetMsgId(6);
  EXPECT_EQ(GetAll().fields.at("exp"), "9");
}

TEST_F(ClientServerTest, ALoginThatFailsLeavesTheSessionAsItWas) {
  ASSERT_EQ(LogIn().code, 0);
  const std::string token = KivVornNet::Token();
  const std::string pid = KivVornNet::Pid();
  const int msgid = KivVornNet::MsgId();

  // A server that answers with something that is no envelope: the fragment keeps the path from being sent.
  Platform::Facts().launchSettings["server"] = server->Address() + "/share/jov_1.jpg#";
  EXPECT_EQ(LogIn().code, NetCode::kBadReply);
  Http::SetNetworkDown(true);
  EXPECT_EQ(LogIn().code, NetCode::kNoConnection);

  EXPECT_EQ(KivVornNet::Token(), token);
  EXPECT_EQ(KivVornNet::Pid(), pid);
  // Each enciphered login took a number; nothing else touched the session.
  EXPECT_EQ(KivVornNet::MsgId(), msgid + 2);
}

// A server that has forgotten the session, or never gave the token that the client holds, refuses a login
// enciphered under it; the client logs in afresh, and the new session works.
TEST_F(ClientServerTest, ALoginRefusedForItsTokenIsSentAgainPlain) {
  ASSERT_EQ(LogIn().code, 0);
  StartServer();
  const NetHandler<LogInData> again = LogIn();
  ASSERT_EQ(again.code, 0) << again.msg;
  EXPECT_EQ(KivVornNet::Token(), again.data.token);
  EXPECT_EQ(GetAll().fields.at("openid"), kGuest);

  KivVornNet::SetToken("not-the-token");
  ASSERT_EQ(LogIn().code, 0);
  EXPECT_NE(KivVornNet::Token(), "not-the-token");
  EXPECT_EQ(GetAll().fields.at("openid"), kGuest);

  // A damaged message number: the server has seen the one that the login would take, and takes no later one.
  KivVornNet::SetMsgId(std::numeric_limits<int>::max());
  EXPECT_EQ(GetAll().fields.at("openid"), kGuest);
  const NetHandler<LogInData> renumbered = LogIn();
  ASSERT_EQ(renumbered.code, 0) << renumbered.msg;
  EXPECT_EQ(KivVornNet::MsgId(), renumbered.data.msgid);
  EXPECT_EQ(GetAll().fields.at("openid"), kGuest);

  // When the plain login fails too, the session stays as it was.
  StartServer();
  const std::string token = KivVornNet::Token();
  Platform::Facts().launchSettings["server"] = server->Address() + "/share/jov_1.jpg#";
  EXPECT_EQ(LogIn().code, NetCode::kBadReply);
  EXPECT_EQ(KivVornNet::Token(), token);
}

// Every local day of a season's last and its successor's first has its share, whatever the zone: for a game
// started afresh each hour, and for one left open that fetches the next season at its own midnight.
TEST_F(ClientServerTest, NoLocalDayLosesItsShareAcrossASeasonsChange) {
  ASSERT_EQ(LogIn().code, 0);
  KivUserData::Instance()->Save("lev", "5");
  KivActivityLogic* service = KivActivityLogic::Instance();
  KivActSevenShareLogic* share = KivActSevenShareLogic::Instance();
  constexpr int kHour = KivDateTools::kSecondsPerHour;
  constexpr int kDay = KivDateTools::kSecondsPerDay;
  // The seasons count from the day before the player joined, at kNow, in four weeks.
  const int change = static_cast<int>(kNow / kDay * kDay - kDay + 28 * kDay);
  for (const int zone : {-36000, 0, 28800, 50400}) {
    for (const bool leftOpen : {false, true}) {
      const int from = change - 2 * kDay - zone;
      Clock::Simulate(from, zone);
      server->SetTime(from);
      service->activity_tm = 0;
      service->OnMainShowed();
      Settle();
      int day = KivDateTools::Today();
      for (int t = from; t < from + 4 * kDay; t += kHour) {
        Clock::Simulate(t, zone);
        server->SetTime(t);
        if (!leftOpen) {
          service->activity_tm = 0;
          service->OnMainShowed();
        } else if (KivDateTools::Today() > day) {
          day = KivDateTools::Today();
          KivEventOnTime{0};
        }
        Settle();
        EXPECT_TRUE(share->IsOpen()) << "zone " << zone << (leftOpen ? ", left open, " : ", started, ")
                                     << KivDateTools::TimestampToDate(t + zone) << ": " << share->Refusal();
      }
    }
  }
}

// The game's store adapter and the stand-in device, across a kill of the process.
class DeviceFlowTest : public EngineTest {
 protected:
  DeviceFlowTest() { Boot(); }

  void Boot() {
    device.reset();
    Restart();
    Store::Open(folder.Path());
    device.emplace();
    Hux::Flags().isAndroid = true;
    KivSdkIns::Init("gp", {});
    Settle();
  }

  void Settle() {
    for (int i = 0; i < 12; ++i) {
      device->OnFrame();
      Frames();
    }
  }

  std::vector<std::string> StuckList() {
    std::vector<std::string> lists;
    KivSdkIns::Runf("GetOrderList", "orederlist",
                    [&](int, const std::string& list) { lists.push_back(list); });
    return lists;
  }

  std::optional<local::Device> device;
};

TEST_F(DeviceFlowTest, APurchaseKilledBeforeItsAnswerIsStuckUntilRepaired) {
  std::vector<bool> paid;
  const auto pay = [&](const char* product) {
    KivSdkIns::Pay(product, [&](const KivSDKPay& answer) { paid.push_back(answer.success); });
  };
  pay("piggy");
  Settle();
  EXPECT_EQ(paid, std::vector{true});
  EXPECT_TRUE(StuckList().empty());

  device->Hold(true);  // the store has billed, and the game is killed before it hears
  pay("newbie");
  Settle();
  Boot();
  EXPECT_EQ(paid, std::vector{true});
  EXPECT_EQ(StuckList(), std::vector<std::string>{"0,newbie,"});

  std::vector<std::string> repairs;
  KivSdkIns::Runf("RepairOrder", "repairOrder", [&](int code, const std::string& text) {
    repairs.push_back(fmt::format("{}|{}", code, text));
  });
  Settle();
  EXPECT_EQ(repairs, std::vector<std::string>{"0|0,ok"});
  EXPECT_TRUE(StuckList().empty());
  Boot();
  EXPECT_TRUE(StuckList().empty());
}

}  // namespace
}  // namespace KivFramework
