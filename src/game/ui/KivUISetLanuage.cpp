/*
 * Applies a language through one path, ChangeLan, which takes the code from the tapped button's
 * node name. The nodes under lay_lang must therefore be named exactly like the codes GetLanguage
 * returns, since OnShowed looks up the current one by that name.
 */
#include "game/ui/KivUISetLanuage.h"

#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUISetLanuage);

void KivUISetLanuage::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("btn_en", btn_en);
  fields.Required("btn_de", btn_de);
  fields.Required("btn_ko", btn_ko);
  fields.Required("btn_jp", btn_jp);
  fields.Required("btn_cn", btn_cn);
  fields.Required("tickn", tickn);
  fields.Required("lay_lang", lay_lang);
}

void KivUISetLanuage::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btn_en, "", [this](KivButtonEvent) { LanguageEN(); });
  KivUITools::SetButton<KivButton>(btn_de, "", [this](KivButtonEvent) { LanguageDE(); });
  KivUITools::SetButton<KivButton>(btn_ko, "", [this](KivButtonEvent) { LanguageKO(); });
  KivUITools::SetButton<KivButton>(btn_jp, "", [this](KivButtonEvent) { LanguageJP(); });
  KivUITools::SetButton<KivButton>(btn_cn, "", [this](KivButtonEvent) { LanguageCN(); });
}

void KivUISetLanuage::OnShowed() {
  KivDialog::OnShowed();
  // A current code without a button leaves the tick where the template has it.
  if (Node* current = lay_lang->Find(KivGameTools::GetLanguage()); current != nullptr) ShBade(current);
}

void KivUISetLanuage::ShBade(Node* button) {
  Node* place = button != nullptr ? button->Require("tick") : nullptr;
  if (place == nullptr) return;
  // There is a single tick, moved from button to button; its position is zeroed after the move so
  // that it sits on the new parent's origin.
  tickn->SetParent(place);
  tickn->SetActive(true);
  tickn->SetLocalPosition(Vec3(0));
}

void KivUISetLanuage::ChangeLan(Node* button) {
  if (button == nullptr) return;
  ShBade(button);
  Store::SetString(kStoreKey, button->name);
  // The language changes before the label event goes out, because labels refreshed earlier would
  // still pick up the old texts.
  KivGameTools::SetLanuage(button->name);
  KivGameLocalizedLabel{};
  CloseDialog();
}

}  // namespace KivFramework
