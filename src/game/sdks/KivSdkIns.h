// The one door to the platform: account, purchases, sharing and ads. It holds the adapter that the
// configuration names; without one, every operation gives a fixed, harmless answer.
#pragma once

#include "game/Game.h"
#include "game/sdks/KivSdkBase.h"

namespace KivFramework {

class KivSdkIns {
 public:
  // Makes the adapter, once in a process, and the receiver of its native answers; then runs func.
  static void Init(const std::string& pf, const std::function<void()>& func);
  static void LoadJs(const std::function<void()>& func);
  static void Auth(KivSdkAnswer func);
  static std::string GetPf();      // "" without an adapter
  static std::string GetOpenId();  // likewise
  static KivTextMap GetLogin();
  static bool Logined(const LogInData& param);
  static bool LoginErr() { return false; }
  static void LogOut(const std::function<void()>& func);
  static void Binding(KivSdkAnswer func);

  static bool IsPay();
  // Never answers unless IsPay and the product is in the catalogue.
  static void Pay(const std::string& payname, KivSdkPayDelegate func);
  static const KivSDKPrice* Price(const std::string& itemName);
  static std::optional<std::vector<int>> GetSdkData(std::string_view cp);

  static void Share(const ShareData& sd, KivSdkTextAnswer func);
  static void OnShareBack(const std::string& code, const std::string& msg);
  // Calls the adapter's "GetOrderList", "RepairOrder" or "Ad"; false for any other name.
  static bool Runf(const std::string& funcName, const std::string& param = "", KivSdkAnswer func = {});

  static void Banner(bool show);
  static void CloseBanner() { Banner(false); }
  static void Intersitial(const std::string& id);
  static void CBanner(Node* node, const std::string& param);
  static bool CrclubCheck();
  static void OnMainShowed();
  // Switches banners and interstitials off for this run.
  static void Unad();
};

}  // namespace KivFramework
