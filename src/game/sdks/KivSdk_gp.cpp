/*
 * Talks to the store's native class and files each callback in waiting_ under the request name
 * plus "ed", where Appret finds it by the name in the answer. Sign-in, purchase, stuck-order,
 * repair and share requests go through CallToJava. Sign-in and purchase answers are
 * comma-separated with a code first, 0 for success. Outside Android, purchases and repairs are
 * answered on the spot, and sign-in falls back to stored ids.
 */
#include "game/sdks/KivSdk_gp.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/common/KivGameConfig.h"
#include "game/common/KivGameTools.h"
#include "game/lib/net/KivStringUtil.h"
#include "game/sdks/KivAds.h"
#include "game/sdks/KivSDKCallBack.h"

namespace KivFramework {

namespace {

constexpr int kUnreadable = -1;
// LoginToSdk also gives this code outside Android; Auth takes it as the sign to use the bound
// account.
constexpr int kNoStoreLogin = 1;
constexpr int kNicknameWidth = 12;

std::string FieldOf(const std::string& answer, std::size_t index) {
  const std::vector<std::string> fields = Split(answer, ",");
  return index < fields.size() ? fields[index] : "";
}

// Text without a readable number gives -1, which cannot pass for success.
int CodeOf(const std::string& answer) {
  return ParseInt(FieldOf(answer, 0)).value_or(kUnreadable);
}

}  // namespace

void KivSdk_gp::Init() {
  pf = "gp";
  Hux::Log(pf);
  // A code other than 0 keeps GetOrderList silent until the stuck-order answer replaces it.
  orderList = "-100";
  StuckOrder();
}

void KivSdk_gp::CallToJava(const std::string& fn, const std::string& p, KivSdkTextAnswer func) {
  // Filed before the native call, so an answer arriving during it finds the callback: "pay" waits
  // as "payed". emplace keeps an existing entry, so a repeated request does not replace the first
  // callback.
  waiting_->emplace(fn + "ed", std::move(func));
  Hux::CallToApp("JGooglePlay", fn, p);
}

void KivSdk_gp::Appret(const std::string& fname, const std::string& ret) {
  // The entry leaves the table before it runs, so the callback may send the same request again; a
  // repeated or unknown answer finds nothing and is ignored.
  const auto entry = waiting_->extract(fname);
  if (entry && entry.mapped()) entry.mapped()(ret);
}

void KivSdk_gp::Auth(KivSdkAnswer func) {
  if (IsGuest()) {
    LocalLogin();
    return func(0, "");
  }
  LoginToSdk(Bind([this, func](int code, const std::string& message) {
    if (code != kNoStoreLogin) return func(code, message);
    // Bindinged saves the account under these same keys.
    openId = Store::GetString(bindOpenId_);
    nkname = Store::GetString(bindNkname_);
    func(0, "login_local");
  }));
}

void KivSdk_gp::LocalLogin() {
  if (Store::GetString("gp_openId").empty()) Store::SetString("gp_openId", KivStringUtil::Uuid());
  openId = Store::GetString("gp_openId");
  nkname = Store::GetString("gp_nkname");
  if (nkname.empty()) nkname = "NKN-QUICK";
}

void KivSdk_gp::LoginToSdk(KivSdkAnswer func) {
  if (!Platform::IsAndroid()) return func(kNoStoreLogin, "not android");
  CallToJava("login", "login", Bind([this, func = std::move(func)](const std::string& answer) {
               if (CodeOf(answer) != 0) {
                 Hux::Log("login_fail: " + FieldOf(answer, 0));
                 return func(CodeOf(answer), FieldOf(answer, 1));
               }
               // An answer "0,nick,abc" sets nkname to "nick", cut to a width of 12, and openId to
               // "abc"; both are in place when func runs.
               nkname = KivGameTools::StringMaxLength(FieldOf(answer, 1), kNicknameWidth);
               openId = FieldOf(answer, 2);
               Hux::Log("login_ok: " + nkname + ",id: ***");
               func(0, "login_ok");
             }));
}

KivTextMap KivSdk_gp::GetLogin() const {
  KivTextMap fields = {{"openid", openId}};
  if (!nkname.empty()) fields["nkname"] = nkname;
  return fields;
}

bool KivSdk_gp::Logined(const LogInData& param) {
  if (!param.gver.empty()) updatever_ = param.gver;
  if (!param.zh.empty()) zh_ = param.zh;
  // Written only when no name is stored: pid "7" becomes "user7" for the next LocalLogin, and
  // later logins leave it.
  if (Store::GetString("gp_nkname").empty()) Store::SetString("gp_nkname", "user" + param.pid);
  return true;
}

void KivSdk_gp::LogOut(const std::function<void()>& func) {
  // Only the key names go back to their defaults; the values stored under them stay, and so do
  // openId and the requests in waiting_.
  bindOpenId_ = "binding_openId";
  bindNkname_ = "binding_nkname";
  icon_.clear();
  netsave_ = 0;
  updatever_.clear();
  zh_.clear();
  if (func) func();
}

void KivSdk_gp::Bindinged() {
  Store::SetString(bindOpenId_, openId);
  Store::SetString(bindNkname_, nkname);
  netsave_ = 1;
  GetIcon();
}

void KivSdk_gp::ChkUpdateVer(const KivSdkAnswer& func) const {
  if (updatever_.empty() || KivStringUtil::VersionCompare(KivGameConfig::GetString("ver"), updatever_) >= 0)
    return;
  if (func) func(0, updatever_);
}

void KivSdk_gp::Binding(KivSdkAnswer func) {
  Hux::Log("jex.gp.binding.data***," + nkname);
  // There is no fallback as in Auth: code 1 goes straight to func. On success openId and nkname
  // are already replaced when func runs.
  LoginToSdk(std::move(func));
}

std::optional<std::vector<int>> KivSdk_gp::GetSdkData(std::string_view cp) const {
  if (cp == "delShare") return std::vector{203, 204, 205, 206};
  if (cp == "canInvite") return std::vector{1};
  return std::nullopt;
}

void KivSdk_gp::Pay(const std::string& payname, KivSdkPayDelegate func) {
  const KivSDKPrice* product = Price(payname);
  if (product == nullptr) return;
  // The fields left out keep their defaults: no order ids, success false.
  const KivSDKPay unpaid{product->awd, product->price, payname};
  // One purchase at a time: a second caller is answered as failed at once, since CallToJava would
  // not keep its callback.
  if (waiting_->contains("payed")) return func(unpaid);
  const std::string orderId = KivStringUtil::Uuid();
  // Everything is copied in, as the answer may come after this method has ended.
  CallToJava("pay", payname, [unpaid, orderId, func](const std::string& answer) {
    const bool paid = CodeOf(answer) == 0;
    Hux::Log((paid ? "pay ok: " : "pay error: ") + FieldOf(answer, 0) + "," + FieldOf(answer, 1));
    // An answer "0,S1" gives the client's id as orderId and "S1" as pf_orderId.
    func(paid ? KivSDKPay{unpaid.item, unpaid.price, unpaid.sku, orderId, FieldOf(answer, 1), true} : unpaid);
  });
  if (Platform::IsAndroid()) return;
  // Outside Android the client's id fills both order ids, and the line takes the same way through
  // Message and Appret as a native answer.
  const std::string answer = "0," + orderId;
  if (KivSDKCallBack* receiver = KivSDKCallBack::Instance())
    return receiver->Message("KivFramework.sdks.KivSdk_gp,Appret,payed," + answer);
  Appret("payed", answer);
}

void KivSdk_gp::StuckOrder() {
  if (!Platform::IsAndroid()) return;
  CallToJava("stuckOrder", "stuckOrder", Bind([this](const std::string& answer) {
               if (answer.empty()) return;
               Hux::Log("sdk_gp.stuckOrder is exit ?" + answer);
               orderList = answer;
             }));
}

void KivSdk_gp::GetOrderList(const std::string& /*type*/, KivSdkAnswer func) {
  if (CodeOf(orderList) == 0) func(0, orderList);
}

void KivSdk_gp::RepairOrder(const std::string& itemName, KivSdkAnswer func) {
  const auto repaired = [this, func](const std::string& answer) {
    if (answer.empty()) return;
    func(0, answer);
    // Code 1 keeps GetOrderList silent, so the repaired purchases are not reported again.
    orderList = "1";
  };
  if (!Platform::IsAndroid()) return repaired("0,");
  // The store finishes the purchases with the first request it answers; a second request whose answer would
  // find no callback could finish them with nothing granted.
  if (waiting_->contains("repairOrdered")) return Hux::Log("repairOrder is waiting");
  CallToJava("repairOrder", itemName, Bind(repaired));
}

void KivSdk_gp::Ad(const std::string& type, KivSdkAnswer func) {
  KivAds::ShowRewardAd(type, func);
}

void KivSdk_gp::Share(const ShareData& sd, KivSdkTextAnswer func) {
  shareCallBack_ = std::move(func);
  const Json request = Json::Object({{"text", sd.text}, {"Image", sd.Image}, {"code", sd.code}});
  // The entry only hands the text to Shareed; the callback itself sits in a member, which a newer
  // share overwrites.
  CallToJava("share", request.Dump(), Bind([this](const std::string& answer) { Shareed(answer); }));
}

}  // namespace KivFramework
