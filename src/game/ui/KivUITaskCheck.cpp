/*
 * Binds the template nodes of two order dialogs and, for a locked order, writes its opening level
 * when shown. That dialog takes the order's id from its request and looks the level up in the task
 * table.
 */
#include "game/ui/KivUITaskCheck.h"

#include "game/common/KivGameTools.h"
#include "game/data/KivJsonTask.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUITaskCheck);
REGISTER_COMPONENT(KivUITaskCheckUnlv);

void KivUITaskCheck::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Optional("layout_order", layout_order);
  fields.Optional("layout_award", layout_award);
  fields.Optional("taskItemTemp", taskItemTemp);
  fields.Optional("taskAwradTemp", taskAwradTemp);
  fields.Optional("btn_complete", btn_complete);
}

void KivUITaskCheck::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btn_complete, "", [this](KivButtonEvent) { Complete(); });
}

void KivUITaskCheckUnlv::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("lab_Openlv", lab_Openlv);
}

void KivUITaskCheckUnlv::OnShowed() {
  param = Param<KivDialogOpenCheckTaskUnlock>();
  // Without a request the label is left alone.
  if (param == nullptr) return;
  // The label gets the bare number, "5" for level 5, so any words around it belong to the
  // template.
  if (const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(param->taskId))
    KivGameTools::Text(lab_Openlv, "", std::to_string(order->openlv));
}

}  // namespace KivFramework
