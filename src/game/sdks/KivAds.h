// The bridge to the native rewarded-ad class "ad.JexAd": asks for a video and hands its answers, which come
// back as callback lines, to the one waiting callback. A new request replaces the callback.
//
// A view is paid for once: the first finish answer runs the callback with success and lets it go, so a
// repeated finish line grants nothing more.
#pragma once

#include "game/Game.h"
#include "game/sdks/KivSdkBase.h"

namespace KivFramework {

class KivAds {
 public:
  static constexpr const char* kNativeClass = "ad.JexAd";
  static constexpr int kFinished = 0;
  static constexpr int kClicked = 1;
  static constexpr int kFailed = -999;

  // Nothing is shown, and func never runs, while the adapter lists "unvideo".
  static void ShowRewardAd(const std::string& type, KivSdkAnswer func);
  static void ShowIntersitialAd(const std::string& id);
  static void ShBanner(bool bol);

  // The native answers; the second argument is not used.
  static void OnStart(const std::string& ret, const std::string& p);
  static void OnFinish(const std::string& ret, const std::string& p);
  static void OnError(const std::string& ret, const std::string& p);
  static void OnClick(const std::string& ret, const std::string& p);
  static void PushCall(int code, const std::string& msg);

  // The ad type of the last request.
  static std::string Type();
};

}  // namespace KivFramework
