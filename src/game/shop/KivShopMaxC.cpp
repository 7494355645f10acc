/*
 * Wires a tap on an icon's "m" child either to a short tip or to the merge-list dialog, depending
 * on a flag given at Init.
 */
#include "game/shop/KivShopMaxC.h"

#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIMSG.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivShopMaxC);

namespace {
constexpr int kTipSeconds = 5;
}  // namespace

void KivShopMaxC::Init(int id, bool isUnheart) {
  resId = id;
  // The flag is captured here, at Init, while resId is read at the tap.
  KivUITools::SetButton<KivButton>(
      GetNode(), "m", Bind([this, isUnheart](KivButtonEvent) { isUnheart ? UnHart() : Complete(); }));
}

void KivShopMaxC::UnHart() const {
  KivUIMSG::ShowTips("unlimheart", {std::to_string(resId)}, kTipSeconds);
}

void KivShopMaxC::Complete() const {
  KivDialogOpenMergeList{resId, false}.OpenPopDialog();
}

}  // namespace KivFramework
