// The surprise offer, "dialog_shopsur": a time-limited pack with its contents, sale percentage, price and
// the time left of its window.
#pragma once

#include "game/data/KivAwardMap.h"
#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

struct KivSDKPrice;

class KivUIShopSur : public KivDialog {
 public:
  static constexpr int kIconSize = 150;
  static constexpr const char* kProduct = "surprise";

  Ref<Node> btn_pay;   // with the label "num"
  Ref<Node> cd;        // countdown label
  Ref<Node> layout;    // cells "item0", "item1"...
  Ref<Node> discount;  // sale label
  std::string payName = kProduct;
  KivAwardMap awdlist;
  const KivSDKPrice* sdkprice = nullptr;

  void InitEvent() override;
  void OnShowed() override;
  void Show();
  void Buy(KivButtonEvent event);
  // Hides the home view's button and stores the offer's state: 1 bought, -1 expired.
  static void Refrsh(int value);
  void OnClosed() override;
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
