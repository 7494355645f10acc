/*
 * Owns the one adapter and forwards calls to it. Init picks the adapter by name, and the other
 * operations first check that there is one. Without it, Auth, Binding, LoadJs and LogOut still run
 * their callback at once, while the rest return an empty value or do nothing. Two flags beside the
 * adapter switch off payments and ads.
 */
#include "game/sdks/KivSdkIns.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/data/KivUserData.h"
#include "game/gameevent/KivEvents.h"
#include "game/sdks/KivSDKCallBack.h"
#include "game/sdks/KivSdk_apple.h"
#include "game/sdks/KivSdk_gp.h"

namespace KivFramework {

namespace {

constexpr int kCannotBind = -11;

// Both flags only go from false to true here, so neither a later login nor a logout brings
// payments or ads back.
struct Facade {
  std::unique_ptr<KivSdkBase> sdk;
  bool unpay = false;
  bool unad = false;
};

ProcessLocal<Facade> facade;

KivSdkBase* Sdk() {
  return facade->sdk.get();
}

// Adapters may call their callbacks without checking them.
template <class... Args>
std::function<void(Args...)> OrNothing(std::function<void(Args...)> func) {
  // Calling an empty std::function throws, so an empty one is swapped for one that does nothing.
  return func ? func : [](Args...) {};
}

}  // namespace

void KivSdkIns::Init(const std::string& pf, const std::function<void()>& func) {
  // A second call keeps the first adapter whatever pf says, but still runs LoadJs with its func.
  if (!Sdk()) {
    Hux::Log("SdkIns init sdk pf: " + pf);
    if (pf == "gp") {
      // The receiver comes first: KivSdk_gp::Init may send its stuck-order request at once, and
      // the answer returns through the receiver.
      KivSDKCallBack::Create();
      facade->sdk = std::make_unique<KivSdk_gp>();
      Sdk()->Init();
    } else if (pf == "apple") {
      KivSDKCallBack::Create();
      facade->sdk = std::make_unique<KivSdk_apple>();
      Sdk()->Init();
    } else {
      // With an unknown name no adapter is made, and LoadJs below just runs func.
      Hux::Log("KivFramework.sdks.KivSdk_" + pf + "is not exit");
    }
  }
  LoadJs(func);
}

void KivSdkIns::LoadJs(const std::function<void()>& func) {
  Sdk() ? Sdk()->LoadJs(func) : OrNothing(func)();
}

void KivSdkIns::Auth(KivSdkAnswer func) {
  // Without an adapter the sign-in counts as a success, code 0.
  Sdk() ? Sdk()->Auth(OrNothing(std::move(func))) : OrNothing(std::move(func))(0, "no sdk");
}

std::string KivSdkIns::GetPf() {
  return Sdk() ? Sdk()->pf : "";
}

std::string KivSdkIns::GetOpenId() {
  return Sdk() ? Sdk()->openId : "";
}

KivTextMap KivSdkIns::GetLogin() {
  return Sdk() ? Sdk()->GetLogin() : KivTextMap();
}

bool KivSdkIns::Logined(const LogInData& param) {
  if (param.unpay) facade->unpay = true;
  return Sdk() && Sdk()->Logined(param);
}

void KivSdkIns::LogOut(const std::function<void()>& func) {
  KivUserData::Instance()->Clear();
  // Both adapters test func themselves, so it goes in unwrapped; the user data is cleared before
  // it runs.
  Sdk() ? Sdk()->LogOut(func) : OrNothing(func)();
}

void KivSdkIns::Binding(KivSdkAnswer func) {
  Sdk() ? Sdk()->Binding(OrNothing(std::move(func))) : OrNothing(std::move(func))(kCannotBind, "not binding");
}

bool KivSdkIns::IsPay() {
  return Sdk() && !facade->unpay && Sdk()->pay;
}

void KivSdkIns::Pay(const std::string& payname, KivSdkPayDelegate func) {
  if (!IsPay()) return Log::Warning("SdkIns:pay:sdk not pay");
  Sdk()->Pay(payname, OrNothing(std::move(func)));
}

const KivSDKPrice* KivSdkIns::Price(const std::string& itemName) {
  return Sdk() ? Sdk()->Price(itemName) : nullptr;
}

std::optional<std::vector<int>> KivSdkIns::GetSdkData(std::string_view cp) {
  return Sdk() ? Sdk()->GetSdkData(cp) : std::nullopt;
}

void KivSdkIns::Share(const ShareData& sd, KivSdkTextAnswer func) {
  if (Sdk()) Sdk()->Share(sd, std::move(func));
}

void KivSdkIns::OnShareBack(const std::string& code, const std::string& msg) {
  KivEventOnShared{code, msg};
}

bool KivSdkIns::Runf(const std::string& funcName, const std::string& param, KivSdkAnswer func) {
  if (!Sdk()) return false;
  // The three share one signature, and a call through the pointer still reaches the adapter's
  // override.
  const std::map<std::string, decltype(&KivSdkBase::Ad)> operations = {
      {"GetOrderList", &KivSdkBase::GetOrderList},
      {"RepairOrder", &KivSdkBase::RepairOrder},
      {"Ad", &KivSdkBase::Ad}};
  if (!operations.contains(funcName)) {
    Log::Info("SdkIns.Runf.method is no exit:" + funcName);
    return false;
  }
  (Sdk()->*operations.at(funcName))(param, OrNothing(std::move(func)));
  // True means the operation was called, not that func was answered: GetOrderList may stay silent.
  return true;
}

void KivSdkIns::Banner(bool show) {
  // Hiding passes even after Unad, so a banner already on screen can still be taken down.
  if (Sdk() && !(show && facade->unad)) Sdk()->Banner(show);
}

void KivSdkIns::Intersitial(const std::string& id) {
  if (Sdk() && !facade->unad) Sdk()->InterstitialAd(id);
}

void KivSdkIns::CBanner(Node* node, const std::string& param) {
  if (Sdk()) Sdk()->CBanner(node, param);
}

bool KivSdkIns::CrclubCheck() {
  return Sdk() && Sdk()->CrclubCheck();
}

void KivSdkIns::OnMainShowed() {
  if (Sdk()) Sdk()->OnMainShowed();
}

void KivSdkIns::Unad() {
  facade->unad = true;
  Hux::Log("SdkIns.Unad");
}

}  // namespace KivFramework
