// The adapter of the Android store: a guest or store account, purchases and sharing, through "JGooglePlay".
#pragma once

#include "game/Game.h"
#include "game/sdks/KivSdkBase.h"

namespace KivFramework {

class KivSdk_gp : public KivSdkBase {
 public:
  void Init() override;
  void LoadJs(const std::function<void()>& func) override {
    if (func) func();
  }
  void Auth(KivSdkAnswer func) override;
  KivTextMap GetLogin() const override;
  bool Logined(const LogInData& param) override;
  void Binding(KivSdkAnswer func) override;
  void LogOut(const std::function<void()>& func) override {
    if (func) func();
  }
  std::optional<std::vector<int>> GetSdkData(std::string_view cp) const override;
  // A purchase that starts while another waits fails at once.
  void Pay(const std::string& payname, KivSdkPayDelegate func) override;
  void StuckOrder() override;
  void GetOrderList(const std::string& type, KivSdkAnswer func) override;
  void RepairOrder(const std::string& itemName, KivSdkAnswer func) override;
  void Ad(const std::string& type, KivSdkAnswer func) override;
  void Share(const ShareData& sd, KivSdkTextAnswer func) override;
  void Shareed(const std::string& ret) override {
    if (shareCallBack_) shareCallBack_(ret);
  }

  static bool IsGuest() { return Store::GetString("binding_openId").empty(); }
  // The answer to `fn` comes to Appret under the key fn + "ed", where only the first callback waits.
  static void CallToJava(const std::string& fn, const std::string& p, KivSdkTextAnswer func);
  static void Appret(const std::string& fname, const std::string& ret);

 private:
  void LocalLogin();
  void LoginToSdk(KivSdkAnswer func);

  static inline ProcessLocal<std::map<std::string, KivSdkTextAnswer>> waiting_;
  KivSdkTextAnswer shareCallBack_;
};

}  // namespace KivFramework
