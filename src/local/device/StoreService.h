// The native class "JGooglePlay": sign-in, purchases and sharing, all granted, with no real money.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/os/NativeBridge.h"
#include "local/device/Outbox.h"

namespace local {

// A purchase is remembered until its answer was delivered; one that an earlier run left behind is stuck.
// That memory is in the key-value store, so forgetting a purchase and the game's granting it are one
// transaction: no kill can lose it or pay it out twice.
class StoreService : public engine::NativeClass {
 public:
  explicit StoreService(std::shared_ptr<Outbox> outbox);

  std::string Call(std::string_view method, std::string_view argument) override;

 private:
  void Pay(const std::string& product);
  void ListStuck();
  void Repair();
  void Answer(const std::string& method, const std::string& text, std::function<void()> delivered = {});

  std::shared_ptr<Outbox> outbox_;
  std::optional<std::vector<std::string>> stuck_;  // what was undelivered at the first call of this run
};

}  // namespace local
