// The adapter of the second platform: sign-in and a small saved-data store through "SDKWrapper", purchases
// and stuck purchases through "JexPay". Its native classes answer nothing here, so it stays dormant when
// chosen: each request keeps one waiting callback that only its answer operation releases.
#pragma once

#include "game/Game.h"
#include "game/sdks/KivSdkBase.h"

namespace KivFramework {

class KivSdk_apple : public KivSdkBase {
 public:
  void Init() override;
  void LoadJs(const std::function<void()>& func) override {
    if (func) func();
  }
  void Auth(KivSdkAnswer func) override;
  KivTextMap GetLogin() const override;
  bool Logined(const LogInData& param) override;
  void Binding(KivSdkAnswer func) override;
  // Forgets the session's binding and update facts and drops the waiting callbacks; the account stays.
  void LogOut(const std::function<void()>& func) override;
  std::optional<std::vector<int>> GetSdkData(std::string_view cp) const override;
  // While one purchase waits, a new one is refused with a tip.
  void Pay(const std::string& payname, KivSdkPayDelegate func) override;
  void StuckOrder() override;
  void GetOrderList(const std::string& type, KivSdkAnswer func) override;
  void RepairOrder(const std::string& itemName, KivSdkAnswer func) override;
  void Ad(const std::string& type, KivSdkAnswer func) override;

  void ChkUpdateVer(const KivSdkAnswer& func) const;
  void ChkUpdateAwd() {}
  bool netEncode() const { return false; }
  const std::string& GetIcon() const { return icon_; }
  void LocalLogin();
  static void CallToJava(const std::string& classname, const std::string& fn, const std::string& p);
  void save(const std::string& data);
  void read(KivSdkTextAnswer fo);

  // Answers of the native classes, one text each.
  void authed(const std::string& dt);
  void authFail(const std::string& dt);
  void repairOrdered(const std::string& param);
  void payEnd(const std::string& arr);
  void payfail(const std::string& msg);
  void getData(const std::string& data);

  bool IsPaying() const { return static_cast<bool>(callfunc_); }

 private:
  KivSdkAnswer authEndFo_;
  KivSdkAnswer repairfo_;
  KivSdkPayDelegate callfunc_;
  KivSdkTextAnswer read_fo_;
  bool hasOrderList_ = false;  // orderList is set
  std::string bindOpenId_ = "binding_openId";
  std::string bindNkname_ = "binding_nkname";
  std::string updatever_;
  std::string zh_;
  std::string icon_;
  int netsave_ = 0;
};

}  // namespace KivFramework
