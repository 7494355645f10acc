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
  // Forgets the session's binding and update facts; the account stays.
  void LogOut(const std::function<void()>& func) override;
  std::optional<std::vector<int>> GetSdkData(std::string_view cp) const override;
  // A purchase that starts while another waits fails at once.
  void Pay(const std::string& payname, KivSdkPayDelegate func) override;
  void StuckOrder() override;
  void GetOrderList(const std::string& type, KivSdkAnswer func) override;
  // Not sent again while a repair waits for its answer.
  void RepairOrder(const std::string& itemName, KivSdkAnswer func) override;
  void Ad(const std::string& type, KivSdkAnswer func) override;
  void Share(const ShareData& sd, KivSdkTextAnswer func) override;
  void Shareed(const std::string& ret) override {
    if (shareCallBack_) shareCallBack_(ret);
  }

  static bool IsGuest() { return Store::GetString("binding_openId").empty(); }
  // Stores the account as the bound one, to be saved on the server.
  void Bindinged();
  // Answers (0, the newer version) when the server named a version newer than this one.
  void ChkUpdateVer(const KivSdkAnswer& func) const;
  void ChkUpdateAwd() {}
  bool netEncode() const { return false; }
  const std::string& GetIcon() const { return icon_; }
  // The answer to `fn` comes to Appret under the key fn + "ed", where only the first callback waits.
  static void CallToJava(const std::string& fn, const std::string& p, KivSdkTextAnswer func);
  static void Appret(const std::string& fname, const std::string& ret);

 private:
  void LocalLogin();
  void LoginToSdk(KivSdkAnswer func);

  static inline ProcessLocal<std::map<std::string, KivSdkTextAnswer>> waiting_;
  KivSdkTextAnswer shareCallBack_;
  // The store keys of the bound account.
  std::string bindOpenId_ = "binding_openId";
  std::string bindNkname_ = "binding_nkname";
  std::string updatever_;  // the newest version, from the login reply
  std::string zh_;
  std::string icon_;
  int netsave_ = 0;  // 1: the account is to be saved on the server
};

}  // namespace KivFramework
