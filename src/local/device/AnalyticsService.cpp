/*
 * Records each known analytics call as a line of text in a bounded queue, and throws on an unknown
 * method before anything is stored.
 */
#include "local/device/AnalyticsService.h"

#include <algorithm>
#include <stdexcept>

namespace local {
namespace {

constexpr std::size_t kReportsKept = 500;
constexpr std::string_view kMethods[] = {"onLogin", "onChargeSuccess", "onLevelUp",  "onReward",
                                         "onEvent", "onChargeRequest", "onPurchase", "onItemUse"};

}  // namespace

std::string AnalyticsService::Call(std::string_view method, std::string_view argument) {
  if (std::ranges::count(kMethods, method) == 0) {
    throw std::runtime_error("log.JLog has no method " + std::string(method));
  }
  reports_.push_back(std::string(method) + " " + std::string(argument));
  // One report is added per call, so dropping one is enough: the 501st pushes out the first.
  if (reports_.size() > kReportsKept) reports_.pop_front();
  return "";
}

}  // namespace local
