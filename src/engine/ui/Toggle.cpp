#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

void ToggleGroup::Describe(Fields& fields) {
  fields.Value("allowNone", allowNone);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  Show();
  if (on) TurnOthersOff();
  changed.Send(on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  const ToggleGroup* group = Group();
  if (!on_ || group == nullptr || group->allowNone) SetOn(!on_);
}

void Toggle::TurnOthersOff() {
  const ToggleGroup* group = Group();
  if (group == nullptr) return;
  for (Toggle* other : group->GetNode()->GetComponentsInChildren<Toggle>()) {
    if (other != this && other->Group() == group) other->SetOn(false);
  }
}

void Toggle::Show() {
  if (checkmark_) checkmark_->SetActive(on_);
}

void Toggle::Describe(Fields& fields) {
  fields.Value("on", on_);
  fields.Optional("checkmark", checkmark_);
}

}  // namespace engine
