// An overlay that lets touches through to one object under it, and to no other: the tutorial's spotlight
// covers the screen with it and names the one button the player may use.
#pragma once

#include <functional>

#include "engine/ui/Pointer.h"
#include "game/Game.h"

namespace KivFramework {

class KivEventPermeate : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Node> target;
  std::function<void()> clickFunc;  // once, on the first click or drag that reaches the target

  void Init(Node* newTarget, std::function<void()> clickAction);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Describe(Fields& fields) override;

 private:
  // Sends the event on to the target while a drag that began on it runs, or when the target is under `at`;
  // false when it does not.
  bool Pass(PointerAction action, const PointerEvent& event, Vec2 at);
  void Reached();

  bool through_ = false;  // a drag that began on the target runs
};

}  // namespace KivFramework
