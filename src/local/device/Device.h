// The stand-in for a phone: puts its store, ad and analytics classes behind the native bridge.
#pragma once

#include <memory>

#include "local/device/AnalyticsService.h"
#include "local/device/Outbox.h"

namespace local {

class Device {
 public:
  Device();

  // Call before every frame.
  void OnFrame() { outbox_->OnFrame(); }
  // While held the device still takes calls, but its answers wait until it is let go.
  void Hold(bool held) { outbox_->Hold(held); }
  const AnalyticsService& Analytics() const { return *analytics_; }

 private:
  std::shared_ptr<Outbox> outbox_ = std::make_shared<Outbox>();
  std::shared_ptr<AnalyticsService> analytics_ = std::make_shared<AnalyticsService>();
};

}  // namespace local
