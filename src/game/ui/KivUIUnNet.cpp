/*
 * Keeps the retry from the dialog's request when shown, and runs it before closing when the button
 * is pressed.
 */
#include "game/ui/KivUIUnNet.h"

#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIUnNet);

void KivUIUnNet::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("btn_yes", btn_yes);
}

void KivUIUnNet::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btn_yes, "", [this](KivButtonEvent e) {
    // Calls a copy, so the running callback survives if cb is replaced meanwhile.
    if (auto retry = cb) retry();
    CloseDialog(e);
  });
}

void KivUIUnNet::OnShowed() {
  param = Param<KivDialogOpenUnNet>();
  if (param != nullptr) cb = param->callBack;
}

}  // namespace KivFramework
