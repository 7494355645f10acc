/*
 * Follows requests from KivSdkIns through the gp adapter to a recording store, and answers back to
 * their callbacks. An answer is one comma-separated text given to KivSDKCallBack::Message: class,
 * method, then for Appret a key that selects the waiting callback, and the rest. StartGp sets the
 * platform before Init, which decides whether a purchase goes to the store or succeeds at once.
 * The last tests use a KivSdk_gp object of their own, the facade without an adapter, and the Hux
 * bridge alone.
 */
#include "game/common/Hux.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameConfig.h"
#include "game/gameevent/KivEvents.h"
#include "game/sdks/KivSDKCallBack.h"
#include "game/sdks/KivSdkIns.h"
#include "game/sdks/KivSdk_gp.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

// A native class that notes each call and answers nothing.
struct Recorder : engine::NativeClass {
  std::string Call(std::string_view method, std::string_view argument) override {
    // The throw comes before the call is noted, so a failed call leaves no entry in calls. It lets
    // the bridge test compare CallToApp, which turns the exception into nullopt, with CallToApp2,
    // which lets it through.
    if (method == "fail") throw std::runtime_error("the native method failed");
    calls.push_back(std::string(method) + " " + std::string(argument));
    return "result";
  }
  std::vector<std::string> calls;
};

class SdkTest : public EngineTest {
 protected:
  SdkTest() { NativeBridge::Register("JGooglePlay", store); }

  void StartGp(PlatformId platform = PlatformId::Android) {
    // Both the platform id and the flag are set before Init; with Desktop the flag is false and
    // purchases do not reach the store.
    Platform::Facts().id = platform;
    Hux::Flags().isAndroid = platform == PlatformId::Android;
    KivSdkIns::Init("gp", {});
  }

  // The text starts with the key, so "payed,0,G-1" is key "payed", code 0 and store order G-1.
  void Answer(const std::string& rest) {
    KivSDKCallBack::Instance()->Message("KivFramework.sdks.KivSdk_gp,Appret," + rest);
  }

  std::shared_ptr<Recorder> store = std::make_shared<Recorder>();
};

TEST_F(SdkTest, ASecondPurchaseWhileOneWaitsIsNotSentAndFails) {
  StartGp();
  std::vector<KivSDKPay> answers;
  const auto pay = [&](const char* product) {
    KivSdkIns::Pay(product, [&](const KivSDKPay& paid) { answers.push_back(paid); });
  };
  pay("diamond_12");
  pay("gold_12");
  // The one answer so far belongs to the second request; diamond_12 is still waiting, which is why
  // answers[0] names gold_12.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].success);
  EXPECT_EQ(answers[0].sku, "gold_12");
  // This releases diamond_12. Without it the piggy purchase below would be refused as gold_12 was.
  Answer("payed,0,G-1");
  pay("piggy");
  Answer("payed,oops,G-2");
  pay("newbie");
  // An empty code is not read as zero: the purchase fails and carries no orderId.
  Answer("payed,,G-3");
  // The adapter asks for stuck orders before the first purchase, and the refused gold_12 never
  // reaches the store.
  EXPECT_EQ(store->calls,
            (std::vector<std::string>{"stuckOrder stuckOrder", "pay diamond_12", "pay piggy", "pay newbie"}));
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_TRUE(answers[1].success);
  // The store's number goes to pf_orderId, while orderId holds a separate id of 36 characters.
  EXPECT_EQ(answers[1].pf_orderId, "G-1");
  EXPECT_EQ(answers[1].orderId.size(), 36u);
  EXPECT_FALSE(answers[2].success);  // an answer code that is no number
  EXPECT_FALSE(answers[3].success);
  EXPECT_TRUE(answers[3].orderId.empty());
}

TEST_F(SdkTest, OffTheDeviceAPurchaseSucceedsAtOnceAndRepairsAnswerThemselves) {
  StartGp(PlatformId::Desktop);
  std::optional<KivSDKPay> paid;
  KivSdkIns::Pay("diamond_12", [&](const KivSDKPay& answer) { paid = answer; });
  ASSERT_TRUE(paid && paid->success);
  // With no store to number the order, one id serves in both fields.
  EXPECT_EQ(paid->orderId, paid->pf_orderId);
  EXPECT_FLOAT_EQ(paid->price, 1.99f);
  EXPECT_EQ(paid->item, (KivAwardMap{{"diamond", 100}}));

  std::vector<std::string> lists;
  const auto list = [&] {
    KivSdkIns::Runf("GetOrderList", "orederlist",
                    [&](int, const std::string& text) { lists.push_back(text); });
  };
  list();  // "-100": the list has not come
  EXPECT_TRUE(KivSdkIns::Runf("RepairOrder", "repairOrder", [&](int code, const std::string& text) {
    lists.push_back(fmt::format("{}|{}", code, text));
  }));
  list();  // "1": repaired
  // Neither "-100" nor "1" is handed to the list callback, so the repair's answer is the only
  // entry.
  EXPECT_EQ(lists, std::vector<std::string>{"0|0,"});
  EXPECT_TRUE(store->calls.empty());
}

TEST_F(SdkTest, TheStuckListIsAnsweredOnlyWhenItNamesPurchases) {
  StartGp();
  std::vector<std::string> lists;
  const auto list = [&] {
    KivSdkIns::Runf("GetOrderList", "orederlist",
                    [&](int, const std::string& text) { lists.push_back(text); });
  };
  // The list arrives before anybody asks for it and is kept; the request below then gets
  // "0,newbie,gold_12," with its trailing comma.
  Answer("stuckOrdered,0,newbie,gold_12,");
  list();
  Answer("repairOrdered,");  // an empty answer is passed over, and the request leaves the table
  KivSdkIns::Runf("RepairOrder", "repairOrder", [&](int code, const std::string& text) {
    lists.push_back(fmt::format("{}|{}", code, text));
  });
  // A second repair while the first waits is not sent: the store would finish the purchases with an answer
  // that no callback takes.
  KivSdkIns::Runf("RepairOrder", "repairOrder", [&](int, const std::string&) { lists.push_back("second"); });
  Answer("repairOrdered,0,ok");
  // After the repair the list names no purchases, so this request adds nothing to lists.
  list();
  EXPECT_EQ(lists, (std::vector<std::string>{"0,newbie,gold_12,", "0|0,ok"}));
  EXPECT_EQ(std::ranges::count(store->calls, "repairOrder repairOrder"), 1);
}

TEST_F(SdkTest, TheGuestKeepsItsIdAndGetsItsNameFromTheServer) {
  StartGp(PlatformId::Desktop);
  KivSdkIns::Auth({});
  const std::string id = KivSdkIns::GetOpenId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(KivSdkIns::GetLogin(), (KivTextMap{{"openid", id}, {"nkname", "NKN-QUICK"}}));
  KivSdkIns::Logined(LogInData{.pid = "10001", .unpay = true});
  EXPECT_FALSE(KivSdkIns::IsPay());
  // A second login with unpay left at its default does not turn paying back on. Nor does it change
  // the name, which is still made from the first pid, 10001, after the next Auth.
  KivSdkIns::Logined(LogInData{.pid = "10002"});
  EXPECT_FALSE(KivSdkIns::IsPay());
  KivSdkIns::Auth({});
  EXPECT_EQ(KivSdkIns::GetOpenId(), id);
  EXPECT_EQ(KivSdkIns::GetLogin().at("nkname"), "user10001");

  // A bound account whose store login cannot be made falls back to the stored one.
  Store::SetString("binding_openId", "STORE-1");
  Store::SetString("binding_nkname", "Beachcomber");
  std::string answer;
  KivSdkIns::Auth(
      [&](int code, const std::string& message) { answer = fmt::format("{}|{}", code, message); });
  // The fallback counts as success, code 0, and the open id changes from the guest's to the stored
  // one.
  EXPECT_EQ(answer, "0|login_local");
  EXPECT_EQ(KivSdkIns::GetOpenId(), "STORE-1");
}

TEST_F(SdkTest, AStoreLoginCutsTheNameAndRoutesAnswersByKey) {
  StartGp();
  std::vector<std::string> answers;
  KivSdkIns::Binding(
      [&](int code, const std::string& message) { answers.push_back(fmt::format("{}|{}", code, message)); });
  // The name has 20 letters, of which the first 12 are kept.
  Answer("logined,0,Abcdefghijklmnopqrst,STORE-9");
  EXPECT_EQ(KivSdkIns::GetOpenId(), "STORE-9");
  EXPECT_EQ(KivSdkIns::GetLogin().at("nkname"), "Abcdefghijkl");
  // The player's store id must not appear in the log.
  EXPECT_FALSE(Logged("STORE-9"));
  KivSdkIns::Binding(
      [&](int code, const std::string& message) { answers.push_back(fmt::format("{}|{}", code, message)); });
  // The same key releases the second callback; a code other than 0 passes on the store's text
  // instead of "login_ok".
  Answer("logined,3,refused");
  EXPECT_EQ(answers, (std::vector<std::string>{"0|login_ok", "3|refused"}));

  // Three fields give an empty rest; commas after the third stay in the rest.
  std::vector<std::string> shares;
  KivSdkIns::Share({"hi", "share/1", "A"}, [&](const std::string& text) { shares.push_back(text); });
  Answer("shareed");
  KivSdkIns::Share({"again", "share/2", "B"}, [&](const std::string& text) { shares.push_back(text); });
  Answer("shareed,a,b,");
  // With only two fields there is no key, so no callback runs and shares keeps its two entries.
  KivSDKCallBack::Instance()->Message("KivFramework.sdks.KivSdk_gp,Appret");
  EXPECT_EQ(shares, (std::vector<std::string>{"", "a,b,"}));
  EXPECT_EQ(store->calls.back(), R"(share {"text":"again","Image":"share/2","code":"B"})");

  std::vector<std::string> shared;
  KivEvent::On<KivEventOnShared>(this,
                                 [&](const KivEventOnShared& e) { shared.push_back(e.code + "|" + e.msg); });
  // This message is addressed to KivSdkIns instead of the adapter and becomes an event: the first
  // field is its code, and the remaining text, comma included, is its msg.
  KivSDKCallBack::Instance()->Message("KivFramework.sdks.KivSdkIns,OnShareBack,0,done,twice");
  EXPECT_EQ(shared, std::vector<std::string>{"0|done,twice"});
  // The handler holds shared by reference, so it has to go before the test body ends.
  KivEvent::Off(this);
}

TEST_F(SdkTest, ThePlatformDataAndTheCatalogue) {
  StartGp();
  EXPECT_EQ(KivSdkIns::GetSdkData("delShare"), (std::vector{203, 204, 205, 206}));
  // An unknown key gives nullopt, which differs from an empty list.
  EXPECT_EQ(KivSdkIns::GetSdkData("delAd"), std::nullopt);
  const KivSDKPrice* surprise = KivSdkIns::Price("surprise");
  ASSERT_NE(surprise, nullptr);
  EXPECT_FLOAT_EQ(surprise->price, 2.99f);
  EXPECT_EQ(surprise->discout, 90);
  EXPECT_EQ(surprise->awd, (KivAwardMap{{"10405", 200}, {"4", 1}, {"unheart", 30}, {"1203", 1}}));
  // This product is in the catalogue but has no awards there, so a non-null price does not mean
  // that awd has entries.
  EXPECT_TRUE(KivSdkIns::Price("best_a_1")->awd.empty());
  EXPECT_EQ(KivSdkIns::Price("diamond_13"), nullptr);
  EXPECT_TRUE(Logged("SDK_GP.PRICE is error: diamond_13"));
  EXPECT_FALSE(KivSdkIns::Runf("isLimited"));
  EXPECT_TRUE(Logged("SdkIns.Runf.method is no exit:isLimited"));
}

TEST_F(SdkTest, TheUpdateCheckAndTheBindingLastUntilLogOut) {
  KivGameConfig::Set("ver", Json("1.2"));
  KivSdk_gp gp;
  std::vector<std::string> newer;
  const auto check = [&] {
    gp.ChkUpdateVer([&](int, const std::string& version) { newer.push_back(version); });
  };
  // Versions are compared part by part as numbers: 1.10 is newer than 1.2 because 10 is greater
  // than 2, although as text or as a decimal it would be lower.
  gp.Logined(LogInData{.pid = "1", .gver = "1.10"});
  check();
  gp.Logined(LogInData{.pid = "1", .gver = "1.2"});
  check();
  gp.LogOut({});
  check();
  EXPECT_EQ(newer, std::vector<std::string>{"1.10"});

  EXPECT_TRUE(KivSdk_gp::IsGuest());
  gp.openId = "STORE-2";
  gp.nkname = "Skipper";
  // Writes the object's current name to the store under binding_nkname, so the fields must be set
  // before this call.
  gp.Bindinged();
  EXPECT_FALSE(KivSdk_gp::IsGuest());
  EXPECT_EQ(Store::GetString("binding_nkname"), "Skipper");
}

TEST_F(SdkTest, WithoutAnAdapterEveryOperationGivesItsFixedAnswer) {
  KivSdkIns::Init("nothing", {});
  std::vector<std::string> answers;
  const auto note = [&](int code, const std::string& message) {
    answers.push_back(fmt::format("{}|{}", code, message));
  };
  KivSdkIns::Auth(note);
  KivSdkIns::Binding(note);
  KivSdkIns::Pay("diamond_12", [&](const KivSDKPay&) { answers.push_back("paid"); });
  bool loggedOut = false;
  KivSdkIns::LogOut([&] { loggedOut = true; });
  // Auth reports success, code 0, so a start can go on without an adapter. Binding fails with -11,
  // and Pay drops its callback: "paid" is not in the list.
  EXPECT_EQ(answers, (std::vector<std::string>{"0|no sdk", "-11|not binding"}));
  EXPECT_TRUE(loggedOut);
  EXPECT_EQ(KivSdkIns::Price("diamond_12"), nullptr);
  EXPECT_TRUE(KivSdkIns::GetLogin().empty());
  EXPECT_FALSE(KivSdkIns::IsPay());
  EXPECT_FALSE(KivSdkIns::Runf("GetOrderList"));
  EXPECT_TRUE(Logged("KivFramework.sdks.KivSdk_nothingis not exit"));
}

TEST_F(SdkTest, TheBridgeLogsAndCallsOnlyOnTheDevice) {
  Hux::Log("x");
  EXPECT_TRUE(Logged("jexlog:x"));
  Hux::Flags().isDebug = true;
  EXPECT_EQ(Hux::CallToApp("JGooglePlay", "pay", "piggy"), std::nullopt);
  EXPECT_TRUE(Logged("jexerror:callToApp error:JGooglePlay,pay"));
  EXPECT_TRUE(store->calls.empty());

  Hux::Flags().isAndroid = true;
  EXPECT_EQ(Hux::CallToApp("JGooglePlay", "share", "{}", false), "result");
  // This single CallToApp, with false as its last argument, reaches the native class twice: first
  // with "{}" and then with an empty argument.
  EXPECT_EQ(store->calls, (std::vector<std::string>{"share {}", "share "}));
  EXPECT_EQ(Hux::CallToApp("JGooglePlay", "fail", ""), std::nullopt);
  EXPECT_THROW(Hux::CallToApp2("JGooglePlay", "fail", ""), std::runtime_error);
}

}  // namespace
}  // namespace KivFramework
