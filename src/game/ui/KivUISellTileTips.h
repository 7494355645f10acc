// Asks before a producer tile is sold, showing the tile.
#pragma once

#include "engine/ui/Image.h"
#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

class KivUISellTileTips : public KivDialog {
 public:
  const KivDialogOpenSellTileTips* param = nullptr;
  Ref<Image> tileImg;
  Ref<Node> btn_ok;
  KivDialogCallback m_OnClickOk;

  void InitEvent() override;
  void OnShowed() override;
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
