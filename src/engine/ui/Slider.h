// A value chosen by touching along the node's width. Its optional child "fill" is stretched from the left
// edge to the value, and its optional child "handle" is anchored there.
//   "Slider": {"min": 0, "max": 10, "value": 5, "wholeNumbers": true}
#pragma once

#include "engine/ui/Notice.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Slider : public Component, public PressHandler, public DragHandler {
 public:
  Notice<float> changed;  // by a touch or by SetValue

  float Value() const { return value_; }
  void SetValue(float value);  // clamped

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  float Allowed(float value) const;
  void Show();

  Ref<Node> fill_;
  Ref<Node> handle_;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace engine
