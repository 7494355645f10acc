// A switch that a tap turns on or off. Its optional descendant "checkmark" shows while it is on.
//   "Toggle": {"on": true}
// Of the toggles below a node with a ToggleGroup at most one is on, and a tap cannot turn that one off unless
// the group allows it:
//   "ToggleGroup": {"allowNone": true}
#pragma once

#include "engine/ui/Notice.h"
#include "engine/ui/Pointer.h"

namespace engine {

class ToggleGroup : public Component {
 public:
  bool allowNone = false;

  void Describe(Fields& fields) override;
};

class Toggle : public Component, public PressHandler {
 public:
  Notice<bool> changed;  // by a tap or by SetOn

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { Show(); }

 private:
  ToggleGroup* Group() const { return GetNode()->GetComponentInParents<ToggleGroup>(); }
  void TurnOthersOff();
  void Show();

  Ref<Node> checkmark_;
  bool on_ = false;
};

}  // namespace engine
