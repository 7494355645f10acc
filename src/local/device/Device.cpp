/*
 * Registers the three native classes; store and ads share one outbox, so their answers leave in
 * the order they were posted.
 */
#include "local/device/Device.h"

#include "local/device/AdService.h"
#include "local/device/StoreService.h"

namespace local {

Device::Device() {
  engine::NativeBridge::Register("JGooglePlay", std::make_shared<StoreService>(outbox_));
  engine::NativeBridge::Register("ad.JexAd", std::make_shared<AdService>(outbox_));
  engine::NativeBridge::Register("log.JLog", analytics_);
}

}  // namespace local
