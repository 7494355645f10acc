/*
 * Reveals the conversion panel when the opening message contains the marker, and otherwise leaves
 * the dialog with just its button.
 */
#include "game/ui/KivUINotice.h"

#include "game/common/KivGameTools.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUINotice);

void KivUINotice::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("layout", layout);
  fields.Required("gtofish", gtofish);
}

void KivUINotice::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(GetNode(), "content/btn_ok", [this](KivButtonEvent e) { CloseDialog(e); });
}

void KivUINotice::OnShowed() {
  param = Param<KivDialogOpenNotice>();
  if (param == nullptr || param->msg.find(kGoldToFish) == std::string::npos) return;
  const std::vector<std::string> parts = Split(param->msg, ",");
  // A missing field reads as empty: "gtofish,500,20" fills in "x500" and "x20", while
  // "gtofish,500" leaves the fish label at "x".
  const auto part = [&parts](std::size_t index) {
    return index < parts.size() ? parts[index] : std::string();
  };
  gtofish->SetActive(true);
  gtofish->SetParent(layout);
  // Index 0 puts the panel ahead of the layout's other children.
  gtofish->SetSiblingIndex(0);
  KivGameTools::Text(gtofish, "gold/num", "x" + part(1));
  KivGameTools::Text(gtofish, "fish/num", "x" + part(2));
}

}  // namespace KivFramework
