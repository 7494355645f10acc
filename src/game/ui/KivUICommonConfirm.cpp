/*
 * Fills the labels and callbacks from the open request when the dialog is shown; a button press
 * then runs the stored callback first and closes the dialog after it.
 */
#include "game/ui/KivUICommonConfirm.h"

#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUICommonConfirm);

void KivUICommonConfirm::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("lab_title", lab_title);
  fields.Required("lab_info", lab_info);
  fields.Required("btn_ok", btn_ok);
  fields.Required("btn_cancel", btn_cancel);
}

void KivUICommonConfirm::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btn_ok, "", [this](KivButtonEvent e) {
    // The local copy keeps the callable alive while it runs, even if the call leads to m_OnClickOk
    // being reassigned.
    if (auto ok = m_OnClickOk) ok();
    CloseDialog(e);
  });
  KivUITools::SetButton<KivButton>(btn_cancel, "", [this](KivButtonEvent e) {
    if (auto cancel = m_OnClickCancel) cancel();
    CloseDialog(e);
  });
}

void KivUICommonConfirm::OnShowed() {
  param = Param<KivDialogOpenCommonConfirm>();
  if (param == nullptr) return;
  info = param->info;
  m_OnClickOk = param->OnClickOK;
  m_OnClickCancel = param->OnClickCancel;
  lab_info->SetText(info);
  lab_title->SetText(param->title);
}

}  // namespace KivFramework
