// A receiver of analytics reports. It overrides those that it wants.
#pragma once

#include <string>

#include "game/Game.h"

namespace KivFramework {

struct KivLogData {
  std::string accountId;
  int level = 0;
  std::string accountType;
  std::string accountName;
  std::string gameServer;
};

struct KivChargeRequest {
  std::string orderId;
  std::string cPoint;
  std::string curGold;
  std::string price;
  std::string pf;
};

class KivBaseLog : public Object {
 public:
  virtual void Login(const KivLogData& /*log*/) {}
  virtual void OnChargeSuccess(const std::string& /*orderId*/, const std::string& /*msg*/) {}
  virtual void LevelUp(int /*lv*/) {}
  virtual void OnRewrd(int /*addNum*/, const std::string& /*curNum*/, const std::string& /*why*/) {}
  virtual void OnEvent(const std::string& /*key*/, const std::string& /*param*/) {}
  virtual void PushEvent(const std::string& /*key*/, const std::string& /*param*/) {}
  virtual void OnChargeRequest(const KivChargeRequest& /*request*/) {}
  virtual void OnItemPurchase(const std::string& /*param*/) {}
  virtual void OnItemUse(const std::string& /*id*/, int /*num*/, const std::string& /*why*/) {}
  virtual void Update() {}
};

}  // namespace KivFramework
