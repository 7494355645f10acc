// A switch that a tap turns on or off. Its optional descendant "checkmark" shows while it is on.
//   "Toggle": {"on": true}
#pragma once

#include "engine/ui/Notice.h"
#include "engine/ui/Pointer.h"

namespace engine {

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
  void Show();

  Ref<Node> checkmark_;
  bool on_ = false;
};

}  // namespace engine
