// Keeps every completed payment in the player's local store until the game server has it. Each payment
// uploads up to three, oldest first; a failure leaves the rest for the next payment.
//
// "SVRLOGCNT" holds head * 100 + tail, and "SVRLOG<slot>" one record:
// "order id!sku!price!diamonds!store order id!level!time".
#pragma once

#include <optional>
#include <string>

#include "game/Game.h"
#include "game/lib/log/KivBaseLog.h"

namespace KivFramework {

class KivSvrLog : public KivBaseLog {
 public:
  void OnChargeSuccess(const std::string& orderId, const std::string& msg) override;
  // Queues the record and starts uploading.
  void PushLog(const std::string& record);

  // The queue.
  static void Push(const std::string& record);
  static std::optional<std::string> First();
  static void Shift();

 private:
  void SendToSvr();
  void OnReply(const std::string& record, const HttpReply& reply);

  int uploadsLeft_ = 0;
  bool isUploading_ = false;
};

}  // namespace KivFramework
