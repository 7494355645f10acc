/*
 * Passes ad requests to the native class and routes its answers to one shared record, waiting.
 * ShowRewardAd fills that record, OnFinish takes the callback out of it, and OnError and OnClick
 * run the callback through PushCall and leave it there. Banner and interstitial requests do not
 * touch the record.
 */
#include "game/sdks/KivAds.h"

#include "game/common/Hux.h"
#include "game/lib/log/KivTDLog.h"
#include "game/sdks/KivSDKCallBack.h"
#include "game/sdks/KivSdkIns.h"

namespace KivFramework {

namespace {

struct Waiting {
  std::string type;
  KivSdkAnswer callback;
};

ProcessLocal<Waiting> waiting;

void Native(const char* method, const std::string& argument) {
  Hux::CallToApp2(KivAds::kNativeClass, method, argument);
}

}  // namespace

void KivAds::ShowRewardAd(const std::string& type, KivSdkAnswer func) {
  // Being listed is enough: an empty list also stops the request, and the callback of an earlier
  // one stays in place.
  if (KivSdkIns::GetSdkData("unvideo")) return;
  Hux::Log("request ads : " + type);
  // Stored before the native call, because outside the app the finish answer runs inside this very
  // method.
  waiting->type = type;
  waiting->callback = std::move(func);
  Native("showRewardAd", type);
  // Outside the app the finish is made up: Message splits the line and calls OnFinish with
  // "finished" and "0", the same values the direct call passes when there is no receiver.
  if (!Hux::Flags().isApp && KivSDKCallBack::Instance() != nullptr)
    KivSDKCallBack::Instance()->Message("KivFramework.sdks.KivAds,OnFinish,finished,0");
  else if (!Hux::Flags().isApp)
    OnFinish("finished", "0");
}

void KivAds::ShowIntersitialAd(const std::string& id) {
  Hux::Log("show Intersitial ads id : " + id);
  Native("showIntersitialAd", id);
}

void KivAds::ShBanner(bool bol) {
  Hux::Log(std::string("show shBanner ads id:") + (bol ? "True" : "False"));
  Native("shBanners", bol ? "1" : "0");
}

void KivAds::OnStart(const std::string& ret, const std::string& /*p*/) {
  Hux::Log("jexads.onStart:" + ret);
}

void KivAds::OnFinish(const std::string& ret, const std::string& /*p*/) {
  Hux::Log("jexads.OnFinish:" + ret);
  // The type is read before the callback runs, as that may start a request which overwrites it.
  KivTDLog::Event("AD_" + waiting->type + "_finish");
  // The view is over: a second finish line for it finds no callback.
  KivSdkAnswer callback = std::exchange(waiting->callback, nullptr);
  if (callback) callback(kFinished, ret);
}

void KivAds::OnError(const std::string& ret, const std::string& /*p*/) {
  Hux::Log("jexads.OnError:" + ret);
  KivTDLog::Event("AD_" + waiting->type + "_error");
  PushCall(kFailed, ret);
}

void KivAds::OnClick(const std::string& ret, const std::string& /*p*/) {
  Hux::Log("jexads.OnClick:" + ret);
  PushCall(kClicked, ret);
}

void KivAds::PushCall(int code, const std::string& msg) {
  // A copy, since the callback may start the next request.
  if (KivSdkAnswer callback = waiting->callback) callback(code, msg);
}

std::string KivAds::Type() {
  return waiting->type;
}

}  // namespace KivFramework
