#include "game/lib/log/KivAppLog.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/common/KivGameConfig.h"
#include "game/common/KivGameTools.h"

namespace KivFramework {

namespace {

constexpr char kNativeClass[] = "log.JLog";

// `shown` is what the log says of a parameter that holds a secret.
void CallToApp(std::string_view function, std::string_view param, std::string_view shown = {}) {
  Hux::Log(fmt::format("AppLog.CallToApp:{}  param:{}", function, shown.empty() ? param : shown));
  Hux::CallToApp2(kNativeClass, function, param);
}

bool IsPurchaseField(const std::string& name) {
  return name == "item" || name == "price" || name == "cu";
}

}  // namespace

// The last field is a new-player flag that the native class expects and the game never raises.
void KivAppLog::Login(const KivLogData& log) {
  const std::string rest =
      fmt::format("{}!{}!{}!{}!0", log.accountName.empty() ? "Jex-QUICK" : log.accountName, log.level,
                  log.accountType, KivGameConfig::GetString("ver"));
  CallToApp("onLogin", log.accountId + "!" + rest, "***!" + rest);
}

void KivAppLog::OnChargeSuccess(const std::string& orderId, const std::string& msg) {
  CallToApp("onChargeSuccess", orderId + "!" + msg);
}

void KivAppLog::LevelUp(int lv) {
  CallToApp("onLevelUp", std::to_string(lv));
}

void KivAppLog::OnRewrd(int addNum, const std::string& curNum, const std::string& why) {
  CallToApp("onReward", fmt::format("{}!{}!{}", addNum, curNum, why));
}

void KivAppLog::OnEvent(const std::string& key, const std::string& param) {
  CallToApp("onEvent", key + "!" + KivGameTools::StringToJson(param));
}

void KivAppLog::OnChargeRequest(const KivChargeRequest& request) {
  CallToApp("onChargeRequest",
            Join({request.orderId, request.cPoint, request.curGold, request.price, request.pf}, "!"));
}

void KivAppLog::OnItemPurchase(const std::string& param) {
  std::string values;
  for (const std::string& piece : Split(param, ",")) {
    const std::vector<std::string> parts = Split(piece, ":");
    if (parts.size() > 1 && std::ranges::any_of(parts, IsPurchaseField)) values += parts[1];
  }
  CallToApp("onPurchase", values);
}

void KivAppLog::OnItemUse(const std::string& id, int num, const std::string& why) {
  CallToApp("onItemUse", fmt::format("{}!{}!{}", id, num, why));
}

bool KivAppLog::CanCallToApp() {
  return !KivGameConfig::GetBool("gm");
}

}  // namespace KivFramework
