#include "game/shop/KivUIShopSur.h"

#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUITools.h"
#include "game/main/KivMain.h"
#include "game/sdks/KivSdkIns.h"
#include "game/shop/KivPackCells.h"
#include "game/shop/KivShopLogic.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIShopSur);

void KivUIShopSur::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("btn_pay", btn_pay);
  fields.Required("cd", cd);
  fields.Required("layout", layout);
  fields.Required("discount", discount);
}

void KivUIShopSur::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btn_pay, "", [this](KivButtonEvent e) { Buy(e); });
}

void KivUIShopSur::OnShowed() {
  KivDialog::OnShowed();
  Show();
}

void KivUIShopSur::Show() {
  awdlist.clear();
  // A countdown started with no time left never reaches its end, so a window already over ends here.
  const int left = KivShopLogic::Instance()->GetSurprisedTime();
  if (left > 0) {
    KivGameTools::Cd(
        cd, left, [] { Refrsh(-1); }, "", true, true, false, true);
  } else {
    Refrsh(-1);
  }
  sdkprice = KivSdkIns::Price(payName);
  if (sdkprice == nullptr) return;
  awdlist = ShowPackCells(*layout, sdkprice->awd, kIconSize);
  KivGameTools::Text(discount, "", KivGameTools::Textp("sale", {std::to_string(sdkprice->discout), "%"}));
  KivGameTools::Text(btn_pay, "num", "$" + fmt::format("{}", sdkprice->price));
}

void KivUIShopSur::Buy(KivButtonEvent /*event*/) {
  // The button goes and the offer counts as bought even when the answer comes after the dialog has closed.
  KivShopLogic::Purchase(
      payName, false, [] { Refrsh(1); }, awdlist, "surprise", Bind([this](bool success) {
        if (success) return CloseDialog();
        KivDialogOpenMSG("pay fail").OpenWarringDialog();
      }));
}

void KivUIShopSur::Refrsh(int value) {
  IconData hidden;
  hidden.isShow = false;
  KivEventChangeIcon{"right/btn_surprised", hidden};
  KivShopLogic::Instance()->SetSurprised(value);
}

void KivUIShopSur::OnClosed() {
  if (KivMain* main = KivMain::Instance()) main->ShowAll(true);
}

}  // namespace KivFramework
