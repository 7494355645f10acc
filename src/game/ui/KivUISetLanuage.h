// The language dialog: five buttons, each named by its language code. A tap switches the language at once,
// stores it under "lang" for the next start, and refreshes every localised label.
#pragma once

#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

class KivUISetLanuage : public KivDialog {
 public:
  static constexpr char kStoreKey[] = "lang";

  Ref<Node> btn_en;
  Ref<Node> btn_de;
  Ref<Node> btn_ko;
  Ref<Node> btn_jp;
  Ref<Node> btn_cn;
  Ref<Node> tickn;
  Ref<Node> lay_lang;

  void InitEvent() override;
  void OnShowed() override;
  // Puts the tick on the button's child "tick".
  void ShBade(Node* button);
  void ChangeLan(Node* button);
  void LanguageEN() { ChangeLan(btn_en); }
  void LanguageDE() { ChangeLan(btn_de); }
  void LanguageKO() { ChangeLan(btn_ko); }
  void LanguageJP() { ChangeLan(btn_jp); }
  void LanguageCN() { ChangeLan(btn_cn); }

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
