// A stand-in for the rewarded-ad bridge, which is not built yet: it calls no native class, shows nothing, and
// answers every request at once with kNoAd.
#pragma once

#include "game/Game.h"
#include "game/sdks/KivSdkBase.h"

namespace KivFramework {

class KivAds {
 public:
  static constexpr int kNoAd = -1;

  static void ShowRewardAd(const std::string& /*type*/, const KivSdkAnswer& callback) {
    if (callback) callback(kNoAd, "no ad");
  }
};

}  // namespace KivFramework
