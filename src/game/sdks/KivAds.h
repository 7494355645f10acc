// The bridge to the native ad service.
#pragma once

#include "game/Game.h"
#include "game/sdks/KivSdkBase.h"

namespace KivFramework {

class KivAds {
 public:
  static constexpr int kNoAd = -1;

  // No ad service is connected, so there is never a video to show.
  static void ShowRewardAd(const std::string& /*type*/, const KivSdkAnswer& callback) {
    if (callback) callback(kNoAd, "no ad");
  }
};

}  // namespace KivFramework
