/*
 * Answers ad calls through the outbox, not by the return value, which is empty.
 */
#include "local/device/AdService.h"

#include <stdexcept>

namespace local {

std::string AdService::Call(std::string_view method, std::string_view /*argument*/) {
  if (method == "showRewardAd") {
    // The outbox keeps the order of posting, so the start arrives before the finish.
    outbox_->Post("KivFramework.sdks.KivAds,OnStart,started,0");
    outbox_->Post("KivFramework.sdks.KivAds,OnFinish,finished,0");
  } else if (method != "showIntersitialAd" && method != "shBanners") {  // these two are never answered
    throw std::runtime_error("ad.JexAd has no method " + std::string(method));
  }
  return "";
}

}  // namespace local
