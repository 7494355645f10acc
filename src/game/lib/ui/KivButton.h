// The one button of the whole interface: a click handler, a click sound, a click cool-down, a press
// animation, a check (toggle) mode and a grey look while disabled. Screens reach it with
// KivUITools::SetButton.
//
//   "KivButton": {"sound": 0, "waitTime": 0.5, "mode": "Check"}
//
// The button's own Animator, when it has one, gets the integers "btn_action" (1 pressed, 2 released) and
// "btn_state" (a KivButtonState), and the boolean "btn_check".
#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "game/Game.h"
#include "game/lib/sound/Sound.h"

namespace KivFramework {

enum class KivButtonEvent { Click = 0, Down = 1, Up = 2, Checked = 3, Uncheck = 4 };
enum class KivButtonState { Lock = 0, Normal = 1, Checked = 2, Uncheck = 3 };
enum class KivButtonMode { Normal = 0, Check = 1 };
// Templates name them ("Lock", "Check") or give their numbers.
void FromJson(const Json& json, KivButtonState& value);
void FromJson(const Json& json, KivButtonMode& value);

// What a button calls. One that uses another object than the button's own screen is wrapped in that
// object's Bind, so that it does nothing once the object is gone.
using KivButtonFunc = std::function<void(KivButtonEvent)>;

class KivButton : public Component, public PressHandler {
 public:
  static constexpr float kWaitTime = 1;  // seconds between two clicks

  Ref<Image> imgBackground;  // not used
  KivButtonMode mode = KivButtonMode::Normal;
  float waitTime = kWaitTime;
  KivButtonState state = KivButtonState::Normal;
  KivButtonFunc callFunc;
  Ref<Image> btnBk;  // tinted grey while disabled; the button's own image unless the template names one
  Ref<Animator> anim;
  bool canClick = true;
  std::function<void()> onPointUpFunc;  // on every release that the button is not locked for
  bool isWaiting = false;               // the cool-down runs
  int sound = Sound::kClick;            // 0: silent
  bool isChecked = false;

  KivButtonMode Mode() const { return mode; }
  void SetMode(KivButtonMode value) { mode = value; }
  KivButtonState State() const { return state; }
  // Also tells the animation.
  void SetState(KivButtonState value);
  bool IsLock() const { return state == KivButtonState::Lock; }
  bool IsChecked() const { return isChecked; }
  // Also tells the animation, then the handler (Checked or Uncheck).
  void SetIsChecked(bool value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  // Toggles a check button that is not locked. Templates may call it by name.
  void OnClick();
  // Disable (greyed, no clicks, no press animation) and enable.
  void UnBtn();
  void InBtn();
  void SetActive(bool show);
  void SetOnPointUpFunc(std::function<void()> callback) { onPointUpFunc = std::move(callback); }
  // A target for animation events; does nothing.
  void OnMouseUpAnimEnd() {}

  void Describe(Fields& fields) override;

 protected:
  virtual void OnCheckChange(bool checked);
  virtual void OnButtonDown(KivButtonEvent event);
  virtual void OnButtonUp(KivButtonEvent event);
  virtual void SetState();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  TimedCall coolDown_;
};

}  // namespace KivFramework
