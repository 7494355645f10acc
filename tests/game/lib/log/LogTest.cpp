/*
 * Checks how game events reach three sinks: the native bridge, the record of last operations and
 * the queue of paid orders kept in local storage. A recording class stands in for the native side,
 * and the network is down so that nothing leaves the process. Several tests replay a queue step by
 * step, because the order of slots decides what is sent next. After a Restart, a test has to call
 * Start again before it uses the sinks.
 */
#include "game/common/Hux.h"
#include "game/data/KivLocalDB.h"
#include "game/lib/log/KivLastOpLog.h"
#include "game/lib/log/KivSvrLog.h"
#include "game/lib/log/KivTDLog.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

using Texts = std::vector<std::string>;

// Keeps each call as "method argument" and answers with an empty text, so whole sequences can be
// compared as lists.
struct NativeLog : engine::NativeClass {
  std::string Call(std::string_view method, std::string_view argument) override {
    calls.push_back(std::string(method) + " " + std::string(argument));
    return "";
  }
  Texts calls;
};

class LogTest : public EngineTest {
 protected:
  LogTest() { Start(); }

  // Kept apart from the constructor because tests repeat it after Restart. The member initializer
  // of native has run by then, so the bridge receives a real object.
  void Start() {
    Http::SetNetworkDown(true);  // the two server sinks send, and must fail quietly
    NativeBridge::Register("log.JLog", native);
    KivLocalDB::SetPID("P");
  }

  // Hands over the calls and empties the list, so a check sees just what came since the previous
  // one.
  Texts Calls() { return std::exchange(native->calls, {}); }

  std::shared_ptr<NativeLog> native = std::make_shared<NativeLog>();
};

TEST_F(LogTest, EventsWaitOnePerKeyAndGoOutOnePerTick) {
  Hux::Flags().isAndroid = true;
  KivTDLog::Init();
  KivTDLog::Init();  // a restart registers nothing new
  KivTDLog::Event("a");
  KivTDLog::Event("a", "x:2");  // dropped while "a" waits
  KivTDLog::Event("b", "x:1");
  KivTDLog::Event("c", "x:1,y:2");
  KivTDLog::Update();
  EXPECT_EQ(Calls(), Texts{R"(onEvent a!{"c":"1"})"});
  KivTDLog::Event("d", "");  // takes the slot that "a" freed, so it goes next
  Texts sent;
  // Five ticks for three waiting events: the last two show that nothing is sent twice. The order
  // is d, b, c, since the queue goes by slot and d took slot 0, in front of b and c.
  for (int tick = 0; tick < 5; ++tick) {
    KivTDLog::Update();
    for (const std::string& call : Calls()) sent.push_back(call);
  }
  EXPECT_EQ(sent,
            (Texts{R"(onEvent d!{"c":"1"})", R"(onEvent b!{"x":"1"})", R"(onEvent c!{"x":"1","y":"2"})"}));
}

TEST_F(LogTest, TheNativeSinkMakesOneCallPerReport) {
  Hux::Flags().isAndroid = true;
  KivTDLog::Init();
  KivTDLog::Login("OPEN-1", "", 4, "gp");
  KivTDLog::PushEvent("openDialog", "dialog_shop");
  KivTDLog::LevelUp(5);
  KivTDLog::Reward(3, "10", "gold_order");
  KivTDLog::Purchase("gold_x", 120, "350", 1);
  KivTDLog::PayDone("o1", "diamond_12!1.99!100!G1!5");
  KivTDLog::UseItem(2, "10501", "speed");
  KivTDLog::PayCrOrderId({{"orderId", "o2"},
                          {"cPoint", "c"},
                          {"curGold", "9"},
                          {"price", "1"},
                          {"itemFree", "0"},
                          {"pf", "gp"}});
  // Seven calls for eight reports, since PushEvent adds none here. The parts do not always follow
  // the argument order: UseItem puts the item before the count, and the order request leaves out
  // the price.
  EXPECT_EQ(Calls(), (Texts{"onLogin gp_OPEN-1!Jex-QUICK!4!gp!!0", "onLevelUp 5", "onReward 3!10!gold_order",
                            "onPurchase gold_x350120", "onChargeSuccess o1!diamond_12!1.99!100!G1!5",
                            "onItemUse 10501!2!speed", "onChargeRequest o2!c!9!0!gp"}));
  // The account id goes to the native call above but must not show up in the log.
  EXPECT_FALSE(Logged("OPEN-1"));
}

TEST_F(LogTest, OffAndroidNoNativeCallIsMade) {
  KivTDLog::Init();
  KivTDLog::LevelUp(5);
  KivTDLog::Event("a");
  KivTDLog::Update();
  EXPECT_FALSE(Logged("AppLog.CallToApp:"));

  Restart();
  Start();
  Hux::Flags().isIOS = true;  // the native sink listens, and the bridge calls nothing
  KivTDLog::Init();
  KivTDLog::LevelUp(5);
  EXPECT_TRUE(Logged("AppLog.CallToApp:onLevelUp  param:5"));
  EXPECT_TRUE(Calls().empty());
}

TEST_F(LogTest, TheLastOperationsGoOutOnceWithWhatWasCollectedSince) {
  KivLastOpLog sink;
  sink.Login({.accountId = "gp_X", .level = 3});
  sink.LevelUp(4);  // the login's level holds until the post
  sink.PushEvent("guide", "g12000");
  sink.PushEvent("openDialog", "dialog_shop");
  sink.PushEvent("plot", "plot1");
  sink.PushEvent("tmp1", "board");
  sink.PushEvent("other", "x");
  // Each kind of event has its own form: guide joins name and value with a colon, openDialog
  // without one, and plot keeps the value alone. tmp1 becomes a field of its own, and the unknown
  // kind is left out.
  EXPECT_EQ(sink.GetLastOp().Dump(),
            R"({"oper":"guide:g12000|openDialogdialog_shop|plot1","region":"English","pf":"jovmere",)"
            R"("uname":"gp_X","lev":"3","diamond":"0","gold":"0","tmp1":"board"})");
  sink.LevelUp(5);
  // Reading empties the collection. The next text therefore holds just the new level, and the one
  // after it nothing.
  EXPECT_EQ(sink.GetLastOp().Dump(), R"({"lev":"5"})");
  EXPECT_EQ(sink.GetLastOp().Dump(), "{}");
}

// A record is dropped only when no slot before the waiting ones has been uploaded; the others move down in
// their stored form.
TEST_F(LogTest, AFullPaidOrderQueueReusesTheUploadedSlotsAndNamesWhatItDrops) {
  struct Case {
    const char* counter;
    int from, to;  // the slots that hold records, "r<slot>"
    const char* after;
    bool dropped;
  };
  // The counter is the number of uploaded slots times 100 plus the next free slot; an empty or
  // unreadable one counts as 0. With "5099", slots 50 to 98 wait: these 49 records move down to 0
  // to 48, the new one takes 49 and the counter becomes 50. With "9999" nothing waits, so the new
  // record starts at slot 0. With "99" no slot has been uploaded, so the new record is dropped.
  const Case cases[] = {
      {"", 0, 0, "1", false},        {"abc", 0, 0, "1", false},    {"3", 0, 3, "4", false},
      {"5099", 50, 99, "50", false}, {"9999", 99, 99, "1", false}, {"99", 0, 99, "99", true},
  };
  for (const Case& test : cases) {
    Restart();
    Start();
    KivLocalDB::JSave("SVRLOGCNT", test.counter);
    for (int slot = test.from; slot < test.to; ++slot)
      KivLocalDB::JSave(fmt::format("SVRLOG{}", slot), fmt::format("r{}", slot));
    KivSvrLog::Push("new!sku!1!0!G!1!2");
    EXPECT_EQ(KivLocalDB::JRead("SVRLOGCNT"), test.after) << test.counter;
    EXPECT_EQ(Logged("dropped new!sku"), test.dropped) << test.counter;
    Texts waiting;
    // First reads the oldest record and leaves it in place; Shift moves past it. Without the Shift
    // this loop would not end.
    while (const auto record = KivSvrLog::First()) {
      waiting.push_back(*record);
      KivSvrLog::Shift();
    }
    Texts expected;
    for (int slot = test.from; slot < test.to; ++slot) expected.push_back(fmt::format("r{}", slot));
    if (!test.dropped) expected.push_back("new!sku!1!0!G!1!2");
    EXPECT_EQ(waiting, expected) << test.counter;
    // Once the last record is gone the counter starts again at 0, whatever slots were used before.
    EXPECT_EQ(KivLocalDB::JRead("SVRLOGCNT"), "0");
    EXPECT_EQ(KivLocalDB::JRead("SVRLOG98"), "");
  }
}

}  // namespace
}  // namespace KivFramework
