/*
 * Hooks Complete to the pay button when the component starts. Each tap or direct call then
 * launches a flight from the start node, and without that node nothing happens.
 */
#include "game/sdks/KivADButton.h"

#include "game/lib/ui/KivFly.h"

namespace KivFramework {

REGISTER_COMPONENT(KivADButton);

void KivADButton::Describe(Fields& fields) {
  fields.Value("id", id);
  fields.Required("btn_pay", btn_pay);
  fields.Required("start", start);
}

void KivADButton::OnStart() {
  if (KivButton* button = btn_pay.Get()) button->callFunc = Bind([this](KivButtonEvent e) { Complete(e); });
}

void KivADButton::Complete(KivButtonEvent /*event*/) {
  if (Node* from = start.Get()) KivFly().FlyBottomCenter(from, false, 1, true);
}

}  // namespace KivFramework
