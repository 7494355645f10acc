// Told when the server cannot be reached; its one button tries again.
#pragma once

#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

class KivUIUnNet : public KivDialog {
 public:
  Ref<Node> btn_yes;
  const KivDialogOpenUnNet* param = nullptr;
  KivDialogCallback cb;  // the retry

  void InitEvent() override;
  void OnShowed() override;
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
