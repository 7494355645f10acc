// A button that only plays a fly effect: a copy of its start node flies to the board button of the home
// view, or to the board's reward queue while the board shows. It shows no ad.
#pragma once

#include "game/Game.h"
#include "game/lib/ui/KivButton.h"

namespace KivFramework {

class KivADButton : public Component {
 public:
  int id = 0;  // an ad placement, for the template's reader
  Ref<KivButton> btn_pay;
  Ref<Node> start;

  void Complete(KivButtonEvent event = KivButtonEvent::Click);
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
};

}  // namespace KivFramework
