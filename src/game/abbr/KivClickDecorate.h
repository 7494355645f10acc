// The tap handler of a decoration object. Tapping the object of a done task while the player is inside an
// area, and not buying, turns the camera to it and opens the task's style panel, so that it can be restyled.
// A press that moves further than a small slop is a drag of the camera, not a tap.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivClickDecorate : public Component, public PressHandler {
 public:
  static constexpr float kTapSlop = 50;  // squared screen pixels

  Ref<Node> target;    // the child "target", what the camera turns to; the task's point without one
  int ID = 0;          // the task
  Vec2 mouse{0};       // where the press began
  bool block = false;  // the press began over the interface

  // `id` is the group key "g<task>". Reports an object that taps cannot reach.
  void Init(const std::string& id);
  // Whether a press from `from` released at `to` is a tap.
  static bool IsTap(Vec2 from, Vec2 to);
  void LookAt();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnStart() override;
};

}  // namespace KivFramework
