/*
 * Turns pointer events into animator parameters, a click sound and calls of the handler. Three
 * gates act separately: the lock stops press and release, canClick stops the press animation and
 * clicks, and isWaiting stops clicks during the cool-down. A pointer click does not toggle a check
 * button; that goes through OnClick, which templates call by name.
 */
#include "game/lib/ui/KivButton.h"

#include "game/gameevent/KivEvents.h"

namespace KivFramework {

REGISTER_COMPONENT(KivButton);

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr int kActionDown = 1;
constexpr int kActionUp = 2;

template <class Enum>
void EnumOrNumber(const Json& json, Enum& value, std::initializer_list<std::string_view> names) {
  if (json.IsInteger()) {
    const auto number = json.As<std::int64_t>();
    // Compared at 64 bits, before the cast, so that a huge number cannot wrap into the range. The
    // names must stand in the enum's order, as a number is their index: with four names, 3 passes
    // and 4 is refused.
    if (number < 0 || number >= static_cast<std::int64_t>(names.size())) json.ThrowExpected("a known number");
    value = static_cast<Enum>(number);
  } else {
    EnumFromJson(json, value, names);
  }
}

}  // namespace

void FromJson(const Json& json, KivButtonState& value) {
  EnumOrNumber(json, value, {"Lock", "Normal", "Checked", "Uncheck"});
}

void FromJson(const Json& json, KivButtonMode& value) {
  EnumOrNumber(json, value, {"Normal", "Check"});
}

void KivButton::SetState(KivButtonState value) {
  state = value;
  SetState();
}

void KivButton::SetState() {
  if (anim) anim->SetInteger("btn_state", static_cast<int>(state));
}

void KivButton::SetIsChecked(bool value) {
  // Stored before the handler runs, so a handler that asks IsChecked gets the new value.
  isChecked = value;
  OnCheckChange(value);
  if (callFunc) callFunc(value ? KivButtonEvent::Checked : KivButtonEvent::Uncheck);
}

void KivButton::OnCheckChange(bool checked) {
  if (anim) anim->SetBool("btn_check", checked);
}

void KivButton::OnButtonDown(KivButtonEvent /*event*/) {
  if (canClick && anim) anim->SetInteger("btn_action", kActionDown);
}

void KivButton::OnButtonUp(KivButtonEvent /*event*/) {
  if (canClick && anim) anim->SetInteger("btn_action", kActionUp);
}

void KivButton::OnPointerDown(const PointerEvent& /*event*/) {
  if (!IsLock()) OnButtonDown(KivButtonEvent::Down);
}

void KivButton::OnPointerUp(const PointerEvent& /*event*/) {
  if (IsLock()) return;
  OnButtonUp(KivButtonEvent::Up);
  if (onPointUpFunc) onPointUpFunc();
}

// A locked button still clicks: the lock only stops the press animation and the release callback.
void KivButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (!canClick || isWaiting) return;
  if (sound != 0) KivEventSound{sound};
  // Set before the handler is called, so a click raised from inside the handler is ignored.
  isWaiting = true;
  coolDown_ = After(waitTime, [this] { isWaiting = false; });
  if (callFunc) callFunc(KivButtonEvent::Click);
}

void KivButton::OnClick() {
  if (!IsLock() && mode == KivButtonMode::Check) SetIsChecked(!isChecked);
}

void KivButton::UnBtn() {
  canClick = false;
  if (btnBk) btnBk->color = kGrey;
}

void KivButton::InBtn() {
  canClick = true;
  if (btnBk) btnBk->color = Color::White();
}

void KivButton::SetActive(bool show) {
  GetNode()->SetActive(show);
}

void KivButton::OnCreate() {
  if (!btnBk) btnBk = GetComponent<Image>();
}

// A button hidden during its cool-down clicks again as soon as it is shown.
void KivButton::OnEnable() {
  // A timer left over from before could cut a new cool-down short: with 1 second to wait, a button
  // clicked at 0, hidden, shown and clicked again at 0.6 would be free at 1.0 instead of 1.6.
  coolDown_.Cancel();
  isWaiting = false;
}

void KivButton::OnStart() {
  // Until this runs `anim` may be empty, and a button may have no Animator at all, so each use
  // checks it.
  anim = GetComponent<Animator>();
}

void KivButton::OnDestroy() {
  coolDown_.Cancel();
  isWaiting = false;
}

void KivButton::Describe(Fields& fields) {
  fields.Value("mode", mode);
  fields.Value("waitTime", waitTime);
  fields.Value("state", state);
  fields.Value("canClick", canClick);
  fields.Value("sound", sound);
  fields.Value("isChecked", isChecked);
  fields.Optional("imgBackground", imgBackground);
  fields.Optional("btnBk", btnBk);
  fields.Method("OnClick", [this] { OnClick(); });
  fields.Method("OnMouseUpAnimEnd", [this] { OnMouseUpAnimEnd(); });
}

}  // namespace KivFramework
