// Turns touches into events for components. A component takes them by also deriving from a handler class:
//   class Card : public Component, public PressHandler { void OnPointerClick(const PointerEvent&) override;
//   };
//
// A touch hits the topmost node that has a touchable graphic or a handler of its own; where it hits no
// interface at all, the nearest 3D collider. From there presses go up to the first node with a PressHandler
// and drags to the first with a DragHandler, and all enabled handlers of that node get them.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

// Positions are screen pixels.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position{};
  Vec2 delta{};  // since the last frame; for the wheel, y is its notches
  Vec2 pressPosition{};
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Wherever the finger is lifted; or early, when another node starts to drag with it.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // After OnPointerUp, when the finger was lifted over the same node.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  // Only ever comes through Pointer::Send.
  virtual void OnSubmit(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  // A finger came down that may go on to drag this node.
  virtual void OnDragPossible(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  // In every frame in which the finger moved, that of OnBeginDrag included.
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  // After OnPointerUp and OnPointerClick.
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  virtual void OnWheel(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

enum class PointerAction { Down, Up, Click, Submit, DragPossible, BeginDrag, Drag, EndDrag, Wheel };

class Pointer {
 public:
  static constexpr float kDragThreshold = 10;  // screen pixels

  // The interface nodes that take touches at a screen point, the topmost first.
  static std::vector<Node*> HitAll(Vec2 point);
  static Node* Hit(Vec2 point);
  static bool IsOverUi(Vec2 point) { return Hit(point) != nullptr; }

  // Hands an event to the handlers of that very node, if there is one.
  static void Send(Node* node, PointerAction action, const PointerEvent& event);

  // Sends the events of this frame's touches.
  static void Dispatch();
};

}  // namespace engine
