// The native class "ad.JexAd": every rewarded video starts and finishes, with nothing shown.
#pragma once

#include <memory>
#include <utility>

#include "engine/os/NativeBridge.h"
#include "local/device/Outbox.h"

namespace local {

class AdService : public engine::NativeClass {
 public:
  explicit AdService(std::shared_ptr<Outbox> outbox) : outbox_(std::move(outbox)) {}

  std::string Call(std::string_view method, std::string_view argument) override;

 private:
  std::shared_ptr<Outbox> outbox_;
};

}  // namespace local
