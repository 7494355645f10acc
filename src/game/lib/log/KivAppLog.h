// Hands the analytics reports to the device's native class, each as one text of fields joined by "!".
#pragma once

#include "game/Game.h"
#include "game/lib/log/KivBaseLog.h"

namespace KivFramework {

class KivAppLog : public KivBaseLog {
 public:
  void Login(const KivLogData& log) override;
  void OnChargeSuccess(const std::string& orderId, const std::string& msg) override;
  void LevelUp(int lv) override;
  void OnRewrd(int addNum, const std::string& curNum, const std::string& why) override;
  void OnEvent(const std::string& key, const std::string& param) override;
  void OnChargeRequest(const KivChargeRequest& request) override;
  void OnItemPurchase(const std::string& param) override;
  void OnItemUse(const std::string& id, int num, const std::string& why) override;

  static bool CanCallToApp();
};

}  // namespace KivFramework
