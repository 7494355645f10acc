// The support dialog: a free-text report of a bug or a proposal, at most one a day. A report goes to the
// logging server; the day's stamp "supportTime" is stored and the dialog closes only once the server has
// taken it, so a report that failed keeps its text for another try.
#pragma once

#include <string>

#include "engine/ui/InputField.h"
#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

class KivUISetSupport : public KivDialog {
 public:
  static constexpr char kStoreKey[] = "supportTime";  // Unix seconds of the last report taken
  static constexpr char kEndpoint[] = "/user/qa";
  static constexpr int kMinText = 10;    // UTF-16 units
  static constexpr int kMaxWidth = 500;  // wide characters count 2

  Ref<Node> btn_yes;
  Ref<Node> btn_prop;
  Ref<Node> tick_prop;
  Ref<Node> btn_bug;
  Ref<Node> tick_bug;
  Ref<InputField> inputd;
  bool sending = false;  // a report is on its way

  void InitEvent() override;
  void OnShowed() override;
  void Bug();
  void Propsal();
  void TextChange();
  void Confirm();
  // "bug" or "proposal", as the ticks show.
  std::string Category() const;

  void Describe(Fields& fields) override;

 private:
  void Send(const std::string& text);
};

}  // namespace KivFramework
