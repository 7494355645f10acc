// The native class "log.JLog". It sends nothing anywhere, and keeps the latest reports in memory.
#pragma once

#include <deque>
#include <string>

#include "engine/os/NativeBridge.h"

namespace local {

class AnalyticsService : public engine::NativeClass {
 public:
  std::string Call(std::string_view method, std::string_view argument) override;

  // Oldest first, each as its method, a blank and its argument: "onLevelUp 2".
  const std::deque<std::string>& Reports() const { return reports_; }

 private:
  std::deque<std::string> reports_;
};

}  // namespace local
