/*
 * Each frame Dispatch passes the touches to Follow, which keeps one Press per finger id in a
 * shared map, from the touch's beginning until the finger is no longer down. Follow calls Begin,
 * Move and End in that order. Begin picks the nodes for pressing and dragging by a hit test and a
 * walk up the parents, and they stay the targets for the rest of the touch. Events go out through
 * Send, which turns an action into a handler method, and Notify, which calls it on each enabled
 * handler of the node. The wheel needs no Press and is sent directly.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"
#include "engine/os/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Colliders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// One finger on the screen.
struct Press {
  Vec2 start{};
  Ref<Node> pressed;  // until it has been told of the release
  Ref<Node> dragged;
  bool dragging = false;
};

ProcessLocal<std::map<int, Press>> presses;

template <class Handler>
bool Has(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return component->IsActiveAndEnabled() && dynamic_cast<const Handler*>(component.get()) != nullptr;
  });
}

// The walk begins with the node itself. A null node gives null, so a missed hit can be passed
// straight in.
template <class Handler>
Node* FirstWith(Node* node) {
  while (node != nullptr && !Has<Handler>(*node)) node = node->Parent();
  return node;
}

template <class Handler>
void Notify(Node& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  // A handler may add components, or switch off those after it.
  std::vector<Ref<Component>> components;
  for (const auto& component : node.Components()) components.emplace_back(component.get());
  for (Component* component : components) {
    auto* handler = dynamic_cast<Handler*>(component);
    // Tested right before each call, not when the list is made, so a component that an earlier
    // handler switched off is skipped.
    if (handler == nullptr || !component->IsActiveAndEnabled()) continue;
    Guarded(component->TypeName(), [&] { (handler->*method)(event); });
  }
}

bool Takes(const UiEntry& entry, Vec2 point) {
  const auto& [node, graphic, state] = entry;
  if (!state.touchable || (state.clip && !state.clip->Contains(point))) return false;
  // The clip is in screen pixels but the rectangle is in the node's own space, so the point must
  // be converted before the second test.
  const std::optional<Vec2> local = state.root->Unproject(*node, point);
  if (!local || !node->LocalRect().Contains(*local)) return false;
  return (graphic != nullptr && graphic->touchable) || Has<PressHandler>(*node) || Has<DragHandler>(*node);
}

// Without a main camera or a collider on the ray the result is null, which FirstWith and Send both
// accept.
Node* HitUiOrWorld(Vec2 point) {
  if (Node* node = Pointer::Hit(point)) return node;
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return nullptr;
  const auto hit = Physics::Raycast(camera->ScreenRay(point));
  return hit ? hit->node.Get() : nullptr;
}

void Begin(Press& press, const PointerEvent& event) {
  Node* hit = HitUiOrWorld(event.position);
  press.pressed = FirstWith<PressHandler>(hit);
  press.dragged = FirstWith<DragHandler>(hit);
  Pointer::Send(press.pressed, PointerAction::Down, event);
  Pointer::Send(press.dragged, PointerAction::DragPossible, event);
}

void Move(Press& press, const PointerEvent& event) {
  if (!press.dragged) return;
  if (!press.dragging) {
    // With a start at (100, 100), a finger at (106, 107) is about 9.2 pixels away and waits, while
    // (106, 108) is 10 away and begins the drag. Once dragging is set the distance no longer
    // matters, even if the finger comes back.
    if (glm::distance(event.position, press.start) < Pointer::kDragThreshold) return;
    press.dragging = true;
    if (press.pressed.Get() != press.dragged.Get()) {
      // Emptying `pressed` here keeps End from sending a second Up, or a Click. When one node is
      // both pressed and dragged, it keeps its press and gets Up in End.
      Pointer::Send(std::exchange(press.pressed, nullptr), PointerAction::Up, event);
    }
    Pointer::Send(press.dragged, PointerAction::BeginDrag, event);
  }
  Pointer::Send(press.dragged, PointerAction::Drag, event);
}

void End(const Press& press, const PointerEvent& event, bool canceled) {
  // Worked out before Up is sent, because a handler of Up may move or hide nodes and so change
  // what lies under the finger.
  const bool clicked = !canceled && press.pressed &&
                       FirstWith<PressHandler>(HitUiOrWorld(event.position)) == press.pressed.Get();
  Pointer::Send(press.pressed, PointerAction::Up, event);
  if (clicked) Pointer::Send(press.pressed, PointerAction::Click, event);
  if (press.dragging) Pointer::Send(press.dragged, PointerAction::EndDrag, event);
}

void Follow(const Touch& touch) {
  // A new touch replaces whatever is still stored under its finger id. A touch whose beginning was
  // not seen has no entry and is ignored below.
  if (touch.phase == TouchPhase::Began) (*presses)[touch.fingerId] = {touch.position};
  const auto found = presses->find(touch.fingerId);
  if (found == presses->end()) return;

  Press& press = found->second;
  const PointerEvent event{touch.fingerId, touch.position, touch.deltaPosition, press.start};
  if (touch.phase == TouchPhase::Began) {
    Begin(press, event);
  } else if (touch.deltaPosition != Vec2(0)) {
    Move(press, event);
  }
  // Comes after Move, so the last movement reaches OnDrag before OnEndDrag.
  if (!touch.IsDown()) {
    End(press, event, touch.phase == TouchPhase::Canceled);
    presses->erase(found);
  }
}

}  // namespace

std::vector<Node*> Pointer::HitAll(Vec2 point) {
  const std::vector<UiEntry> entries = WalkUi();
  std::vector<Node*> hits;
  for (const UiEntry& entry : std::views::reverse(entries)) {
    // A node with several entries in a row is listed once; the check on the last hit also spares
    // it another test.
    if ((hits.empty() || hits.back() != entry.node) && Takes(entry, point)) hits.push_back(entry.node);
  }
  return hits;
}

Node* Pointer::Hit(Vec2 point) {
  const std::vector<Node*> hits = HitAll(point);
  return hits.empty() ? nullptr : hits.front();
}

void Pointer::Send(Node* node, PointerAction action, const PointerEvent& event) {
  if (node == nullptr) return;
  switch (action) {
    case PointerAction::Down:
      return Notify(*node, &PressHandler::OnPointerDown, event);
    case PointerAction::Up:
      return Notify(*node, &PressHandler::OnPointerUp, event);
    case PointerAction::Click:
      return Notify(*node, &PressHandler::OnPointerClick, event);
    case PointerAction::Submit:
      return Notify(*node, &PressHandler::OnSubmit, event);
    case PointerAction::DragPossible:
      return Notify(*node, &DragHandler::OnDragPossible, event);
    case PointerAction::BeginDrag:
      return Notify(*node, &DragHandler::OnBeginDrag, event);
    case PointerAction::Drag:
      return Notify(*node, &DragHandler::OnDrag, event);
    case PointerAction::EndDrag:
      return Notify(*node, &DragHandler::OnEndDrag, event);
    case PointerAction::Wheel:
      return Notify(*node, &DragHandler::OnWheel, event);
  }
}

void Pointer::Dispatch() {
  for (const Touch& touch : Input::Touches()) {
    if (!touch.fromWheel) Follow(touch);
  }
  if (const float notches = Input::Wheel(); notches != 0) {
    const Vec2 point = Input::MousePosition();
    // Uses Hit rather than HitUiOrWorld, so the wheel reaches interface nodes and their parents
    // but not colliders.
    Send(FirstWith<DragHandler>(Hit(point)), PointerAction::Wheel,
         {Input::kMouseFinger, point, {0, notches}, point});
  }
}

}  // namespace engine
