// A question with a title, a text, OK and Cancel. Either answer runs its callback, when there is one, and
// closes the dialog.
#pragma once

#include "engine/ui/Label.h"
#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

class KivUICommonConfirm : public KivDialog {
 public:
  const KivDialogOpenCommonConfirm* param = nullptr;
  std::string info;
  Ref<Label> lab_title;  // reads rich-text tags
  Ref<Label> lab_info;
  Ref<Node> btn_ok;
  Ref<Node> btn_cancel;
  KivDialogCallback m_OnClickOk;
  KivDialogCallback m_OnClickCancel;

  void InitEvent() override;
  void OnShowed() override;
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
