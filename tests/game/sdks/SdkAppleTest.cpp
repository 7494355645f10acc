/*
 * Exercises the adapter chosen by the code "apple", first through the static KivSdkIns calls and
 * then directly on a KivSdk_apple object. Two recorders are registered under the native class
 * names, so requests can be read from their call lists. The second test plays the native side
 * itself: it calls authed, payEnd and getData with the answer text and checks which waiting
 * callback each one releases.
 */
#include "game/common/Hux.h"
#include "game/sdks/KivSDKCallBack.h"
#include "game/sdks/KivSdkIns.h"
#include "game/sdks/KivSdk_apple.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

class SdkAppleTest : public EngineTest {
 protected:
  SdkAppleTest() {
    NativeBridge::Register("JexPay", pay);
    NativeBridge::Register("SDKWrapper", wrapper);
    Platform::Facts().id = PlatformId::Android;
    Hux::Flags().isAndroid = true;
  }

  std::shared_ptr<NativeRecorder> pay = std::make_shared<NativeRecorder>();
  std::shared_ptr<NativeRecorder> wrapper = std::make_shared<NativeRecorder>();
};

TEST_F(SdkAppleTest, IsChosenByItsCodeAndKeepsOnePurchaseWaiting) {
  KivSdkIns::Init("apple", {});
  EXPECT_EQ(KivSdkIns::GetPf(), "apple");
  EXPECT_TRUE(KivSdkIns::IsPay());
  int answers = 0;
  KivSdkIns::Pay("diamond_12", [&](const KivSDKPay&) { ++answers; });
  ASSERT_EQ(pay->calls.size(), 1u);
  EXPECT_TRUE(pay->calls[0].starts_with("pay {"));
  for (const char* piece : {"\"isf\":0", "\"attach\":", "\"sku\":\"diamond_12\"", "\"price\":"})
    EXPECT_NE(pay->calls[0].find(piece), std::string::npos) << piece;
  // While diamond_12 waits, a second purchase is neither sent nor answered: it leaves a log line,
  // and answers stays 0.
  KivSdkIns::Pay("gold_12", [&](const KivSDKPay&) { ++answers; });
  EXPECT_EQ(pay->calls.size(), 1u);
  EXPECT_TRUE(Logged("sdk_apple pay has pay"));
  EXPECT_EQ(answers, 0);

  // Log-out completes.
  bool loggedOut = false;
  KivSdkIns::LogOut([&] { loggedOut = true; });
  EXPECT_TRUE(loggedOut);
}

TEST_F(SdkAppleTest, AnswersReleaseTheirWaitingCallbacks) {
  KivSdk_apple sdk;
  sdk.Init();
  std::vector<std::string> auth;
  sdk.Auth([&](int code, const std::string& text) { auth.push_back(std::to_string(code) + " " + text); });
  EXPECT_EQ(wrapper->calls, (std::vector<std::string>{"auth "}));
  // The "team:" prefix gives way to "IOS", so "A1,team:X9" reaches the callback as code 0 with
  // "A1,IOSX9".
  sdk.authed("A1,team:X9");
  sdk.authed("again,1");  // nothing waits any more
  sdk.Auth([&](int code, const std::string& text) { auth.push_back(std::to_string(code) + " " + text); });
  sdk.authed("A2,:keep");
  EXPECT_EQ(auth, (std::vector<std::string>{"0 A1,IOSX9", "0 A2,IOS:keep"}));
  EXPECT_TRUE(sdk.openId.empty());

  // Off the platform a repair answers at once and fills the order list.
  std::vector<std::string> orders;
  const auto note = [&](int code, const std::string& text) {
    orders.push_back(std::to_string(code) + " " + text);
  };
  // Asked before any repair, the list gives no answer; the repair then notes "0," and the second
  // request notes "1".
  sdk.GetOrderList("", note);
  sdk.RepairOrder("diamond_12", note);
  sdk.GetOrderList("", note);
  EXPECT_EQ(orders, (std::vector<std::string>{"0 0,", "0 1"}));

  std::vector<KivSDKPay> paid;
  sdk.Pay("diamond_12", [&](const KivSDKPay& p) { paid.push_back(p); });
  EXPECT_TRUE(sdk.IsPaying());
  // An unknown product is logged but does not use up the waiting callback, so the O-2 answer below
  // still reaches it.
  sdk.payEnd("0,nothing_such,O-1");
  EXPECT_TRUE(Logged("sdk_apple pay no find shop id: nothing_such"));
  sdk.payEnd("0,diamond_12,O-2");
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_TRUE(paid[0].success);
  EXPECT_EQ(paid[0].orderId, "O-2");
  EXPECT_EQ(paid[0].pf_orderId, "O-2");
  sdk.payEnd("3,cancelled");
  EXPECT_TRUE(Logged("sdk_apple.payfail: cancelled"));
  EXPECT_FALSE(sdk.IsPaying());

  std::string data = "none";
  sdk.read([&](const std::string& text) { data = text; });
  sdk.getData("saved");
  EXPECT_EQ(data, "saved");
  EXPECT_EQ(wrapper->calls.back(), "getData: ");
}

}  // namespace
}  // namespace KivFramework
