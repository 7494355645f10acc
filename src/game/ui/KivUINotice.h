// The notice dialog. It serves the one-time conversion of gold into fish: a message "gtofish,GOLD,FISH" shows
// the panel with both amounts.
#pragma once

#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

class KivUINotice : public KivDialog {
 public:
  static constexpr std::string_view kGoldToFish = "gtofish";

  Ref<Node> layout;
  Ref<Node> gtofish;  // hidden until a conversion is told; it has the labels "gold/num" and "fish/num"
  const KivDialogOpenNotice* param = nullptr;

  void InitEvent() override;
  void OnShowed() override;
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
