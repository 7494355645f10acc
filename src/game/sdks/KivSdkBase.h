// What every platform adapter does, and the built-in catalogue of products.
#pragma once

#include <functional>

#include "game/Game.h"
#include "game/data/KivAwardMap.h"
#include "game/lib/net/NetHandler.h"

namespace KivFramework {

struct KivSDKPrice {
  float price = 0;    // US dollars
  int discout = 100;  // percent, as shown to the player
  KivAwardMap awd;
};

// The outcome of one purchase. A failed one has no order ids.
struct KivSDKPay {
  KivAwardMap item;
  float price = 0;
  std::string sku;
  std::string orderId;     // the client's
  std::string pf_orderId;  // the store's
  bool success = false;
};

struct ShareData {
  std::string text;
  std::string Image;
  std::string code;
};

using KivSdkPayDelegate = std::function<void(const KivSDKPay&)>;
// Code 0 is success.
using KivSdkAnswer = std::function<void(int code, const std::string& message)>;
using KivSdkTextAnswer = std::function<void(const std::string& text)>;

class KivSdkBase : public Object {
 public:
  virtual void Init() = 0;
  virtual void LoadJs(const std::function<void()>& func) = 0;
  virtual void Auth(KivSdkAnswer func) = 0;
  virtual KivTextMap GetLogin() const = 0;
  virtual bool Logined(const LogInData& param) = 0;
  virtual void Binding(KivSdkAnswer func) = 0;
  virtual void LogOut(const std::function<void()>& func) = 0;
  virtual std::optional<std::vector<int>> GetSdkData(std::string_view cp) const = 0;

  virtual void Pay(const std::string& payname, KivSdkPayDelegate func) = 0;
  virtual void StuckOrder() = 0;
  virtual void GetOrderList(const std::string& type, KivSdkAnswer func) = 0;
  virtual void RepairOrder(const std::string& itemName, KivSdkAnswer func) = 0;
  virtual void Ad(const std::string& type, KivSdkAnswer func) = 0;

  // What a platform may lack.
  virtual void Share(const ShareData& /*sd*/, KivSdkTextAnswer /*func*/) {}
  virtual void Shareed(const std::string& /*ret*/) {}
  virtual void OnMainShowed() {}
  virtual void Banner(bool /*show*/) {}
  virtual void CBanner(Node* /*node*/, const std::string& /*param*/) {}
  virtual void InterstitialAd(const std::string& /*id*/) {}
  virtual bool CrclubCheck() { return false; }

  // Null, after an error line, for an unknown product.
  const KivSDKPrice* Price(const std::string& itemName);
  // `contents` is an award string.
  void AddNewPrice(const std::string& id, float price, std::string_view contents, int discount = 100);

  std::string pf;
  std::string openId;
  std::string nkname;
  std::string orderList;  // the stuck purchases: a code, then product ids, joined by ","
  bool pay = true;

 private:
  std::map<std::string, KivSDKPrice> prices_;
};

}  // namespace KivFramework
