/*
 * Keeps the checkmark's visibility in step with the on state; a tap and a call to SetOn share one
 * path, which ignores an unchanged value.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  Show();
  changed.Send(on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  SetOn(!on_);
}

void Toggle::Show() {
  if (checkmark_) checkmark_->SetActive(on_);
}

void Toggle::Describe(Fields& fields) {
  fields.Value("on", on_);
  fields.Optional("checkmark", checkmark_);
}

}  // namespace engine
