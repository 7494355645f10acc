/*
 * Sends sign-in, saved-data and purchase requests to native classes and keeps the callback of each
 * in a member. The answer methods take text and run that callback: authed and authFail for Auth,
 * getData for read, repairOrdered for RepairOrder, payEnd for Pay. payfail drops the purchase
 * callback without running it. Outside iOS, StuckOrder sends nothing and a repair is answered on
 * the spot.
 */
#include "game/sdks/KivSdk_apple.h"

#include "game/common/Hux.h"
#include "game/common/KivGameConfig.h"
#include "game/data/KivUserLogic.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/net/KivStringUtil.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/sdks/KivAds.h"
#include "game/sdks/KivSDKCallBack.h"

namespace KivFramework {

namespace {

// Pairs are joined by "|", not by the "," of the catalogue, so two awards read like "a:1|b:2". An
// empty award gives empty text.
std::string AwardText(const KivAwardMap& award) {
  std::string text;
  for (const auto& [key, count] : award)
    text += (text.empty() ? "" : "|") + key + ":" + std::to_string(count);
  return text;
}

std::string PayText(const KivSDKPay& pay) {
  return Json::Object({{"item", AwardText(pay.item)}, {"price", pay.price}, {"sku", pay.sku}}).Dump();
}

}  // namespace

void KivSdk_apple::Init() {
  pf = "apple";
  Hux::Log(pf);
}

void KivSdk_apple::CallToJava(const std::string& classname, const std::string& fn, const std::string& p) {
  Hux::CallToApp(classname, fn, p);
}

void KivSdk_apple::Auth(KivSdkAnswer func) {
  Hux::Log("sdk_apple.auth");
  // A second sign-in replaces the callback of one still waiting.
  authEndFo_ = std::move(func);
  CallToJava("SDKWrapper", "auth", "");
}

void KivSdk_apple::LocalLogin() {
  // The id is made once and then reused, so a guest keeps the same one. KivSdk_gp uses these keys
  // too, so both adapters share the stored id and nickname.
  if (Store::GetString("gp_openId").empty()) Store::SetString("gp_openId", KivStringUtil::Uuid());
  openId = Store::GetString("gp_openId");
  nkname = Store::GetString("gp_nkname");
  if (nkname.empty()) nkname = "NKN-QUICK";
}

KivTextMap KivSdk_apple::GetLogin() const {
  KivTextMap fields = {{"openid", openId}};
  if (!nkname.empty()) fields["nkname"] = nkname;
  return fields;
}

bool KivSdk_apple::Logined(const LogInData& /*param*/) {
  return false;
}

void KivSdk_apple::Binding(KivSdkAnswer /*func*/) {}

// openId and nkname are left alone, so GetLogin answers as before; a waiting sign-in or read gets
// no answer.
void KivSdk_apple::LogOut(const std::function<void()>& func) {
  bindOpenId_ = "binding_openId";
  bindNkname_ = "binding_nkname";
  icon_.clear();
  netsave_ = 0;
  updatever_.clear();
  zh_.clear();
  authEndFo_ = nullptr;
  read_fo_ = nullptr;
  if (func) func();
}

std::optional<std::vector<int>> KivSdk_apple::GetSdkData(std::string_view cp) const {
  if (cp == "delShare") return std::vector{203, 204, 205, 206};
  if (cp == "canInvite") return std::vector{1};
  // The name "unvideo" ends up here, so KivAds::ShowRewardAd goes ahead with this adapter.
  return std::nullopt;
}

void KivSdk_apple::ChkUpdateVer(const KivSdkAnswer& func) const {
  // No known version, or a comparison of zero or more, ends in silence: func runs only for an
  // update.
  if (updatever_.empty() || KivStringUtil::VersionCompare(KivGameConfig::GetString("ver"), updatever_) >= 0)
    return;
  if (func) func(0, updatever_);
}

void KivSdk_apple::Ad(const std::string& type, KivSdkAnswer func) {
  KivAds::ShowRewardAd(type, func);
}

void KivSdk_apple::StuckOrder() {
  if (Hux::Flags().isIOS) CallToJava("JexPay", "stuckOrder", "stuckOrder");
}

void KivSdk_apple::RepairOrder(const std::string& itemName, KivSdkAnswer func) {
  if (Hux::Flags().isIOS) {
    CallToJava("JexPay", "repairOrder", itemName);
    repairfo_ = std::move(func);
    return;
  }
  // Answered at once; the "1" then makes GetOrderList answer, which stays silent until
  // hasOrderList_ is set.
  if (func) func(0, "0,");
  orderList = "1";
  hasOrderList_ = true;
}

void KivSdk_apple::GetOrderList(const std::string& /*type*/, KivSdkAnswer func) {
  if (!hasOrderList_) return;
  const std::vector<std::string> fields = Split(orderList, ",");
  if (!fields.empty() && fields.front() == "1" && func) func(0, orderList);
}

void KivSdk_apple::Pay(const std::string& payname, KivSdkPayDelegate func) {
  const KivSDKPrice* product = Price(payname);
  KivSDKPay request;
  request.sku = payname;
  // An unknown product is sent on with an empty award and price 1; payEnd looks the name up again
  // and delivers nothing for it.
  request.item = product != nullptr ? product->awd : KivAwardMap{};
  request.price = product != nullptr ? product->price : 1;
  Hux::Log("sdk_apple pay json: " + PayText(request));
  const std::string orderId = KivStringUtil::Uuid();
  // A set callfunc_ means a purchase is waiting; the refused caller gets the tip only, and its
  // func never runs.
  if (callfunc_) {
    KivDialogOpenMSG("pay_fail.wait", {}, 2).OpenWarringDialog();
    Hux::Log("sdk_apple pay has pay");
    return;
  }
  // KivSdkIns::Pay replaces an empty func with one that does nothing, so a purchase made through
  // it always marks callfunc_ as taken.
  callfunc_ = std::move(func);
  const Json pay = Json::Object({{"item", AwardText(request.item)},
                                 {"price", request.price},
                                 {"sku", request.sku},
                                 {"isf", 0},
                                 {"attach", KivStringUtil::Uuid()}});
  CallToJava("JexPay", "pay", pay.Dump());
  // Off the platform the purchase is reported to the store adapter's table, where nothing of this one waits.
  if (!Hux::Flags().isIOS && KivSDKCallBack::Instance() != nullptr)
    KivSDKCallBack::Instance()->Message("KivFramework.sdks.KivSdk_gp,Appret,payed,0," + orderId);
}

void KivSdk_apple::save(const std::string& data) {
  Hux::Log("sdk_apple save " + data);
  CallToJava("SDKWrapper", "saveData:", data);
}

void KivSdk_apple::read(KivSdkTextAnswer fo) {
  read_fo_ = std::move(fo);
  CallToJava("SDKWrapper", "getData:", "");
}

void KivSdk_apple::authed(const std::string& dt) {
  Hux::Log("sdk_apple.authed " + dt);
  const std::vector<std::string> fields = Split(dt, ",");
  const std::string first = fields.empty() ? "" : fields[0];
  std::string second = fields.size() > 1 ? fields[1] : "";
  // Text up to the first colon is cut: "nick,G:123" is answered as "nick,IOS123". A colon in first
  // place cuts nothing, and a missing second field leaves just "IOS".
  const auto colon = second.find(':');
  if (colon != std::string::npos && colon != 0) second = second.substr(colon + 1);
  // Taken out before it runs, since the callback may call Auth again and the new callback must
  // survive. A moved-from std::function has no specified content, hence the explicit null.
  auto answer = std::move(authEndFo_);
  authEndFo_ = nullptr;
  if (answer) answer(0, first + "," + "IOS" + second);
}

void KivSdk_apple::authFail(const std::string& dt) {
  Hux::Log("sdk_apple.authFail " + dt);
  auto answer = std::move(authEndFo_);
  authEndFo_ = nullptr;
  if (answer) answer(1, dt);
}

void KivSdk_apple::repairOrdered(const std::string& param) {
  if (repairfo_) repairfo_(0, param);
}

void KivSdk_apple::payEnd(const std::string& arr) {
  const std::vector<std::string> fields = Split(arr, ",");
  // A missing field reads as empty text.
  const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
  if (ParseInt(field(0)).value_or(0) != 0) return payfail(field(1));
  const KivSDKPrice* product = Price(field(1));
  if (product == nullptr) {
    Hux::Log("sdk_apple pay no find shop id: " + field(1));
    return;
  }
  // For "0,gold_12,A1" this holds 1500 gold, price 1.99, and "A1" as both order ids, since only
  // one id is read from the answer.
  const KivSDKPay paid{product->awd, product->price, field(1), field(2), field(2), true};
  if (callfunc_) {
    callfunc_(paid);
  } else {
    // No callback waits, for example when the answer belongs to a purchase this run did not start:
    // the goods are handed to KivUserLogic instead.
    KivUserLogic::Instance()->PayDeliverGoods(paid, field(1));
  }
}

void KivSdk_apple::payfail(const std::string& msg) {
  Hux::Log("sdk_apple.payfail: " + msg);
  // The store's message is logged: the tip speaks the game's language, which the store's need not.
  KivDialogOpenMSG("pay fail", {}, 2).OpenWarringDialog();
  KivTDLog::Event("pay_failed", "msg:" + msg);
  // Clearing it lets the next Pay through; the waiting caller itself is not called.
  callfunc_ = nullptr;
}

void KivSdk_apple::getData(const std::string& data) {
  // Same order as in authed: the callback may start another read.
  auto answer = std::move(read_fo_);
  read_fo_ = nullptr;
  if (answer) answer(data);
}

}  // namespace KivFramework
