/*
 * Forwards pointer events from an overlay to one target node and swallows the rest. Each handler
 * goes through Pass, which checks that the target lies under the finger unless a drag that began
 * on it is running. The first click or drag that gets through also fires clickFunc.
 */
#include "game/lib/ui/KivEventPermeate.h"

#include <algorithm>

namespace KivFramework {

REGISTER_COMPONENT(KivEventPermeate);

namespace {

// Searches the whole list of hits, not just the topmost, because the overlay itself lies above the
// target.
bool HitsTarget(Vec2 point, const Node* target) {
  const std::vector<Node*> hits = Pointer::HitAll(point);
  return std::ranges::find(hits, target) != hits.end();
}

}  // namespace

void KivEventPermeate::Init(Node* newTarget, std::function<void()> clickAction) {
  target = newTarget;
  clickFunc = std::move(clickAction);
}

bool KivEventPermeate::Pass(PointerAction action, const PointerEvent& event, Vec2 at) {
  Node* to = target;
  if (to == nullptr || (!through_ && !HitsTarget(at, to))) return false;
  Pointer::Send(to, action, event);
  return true;
}

void KivEventPermeate::Reached() {
  // Emptied before the call, so it runs once, and a callback that calls Init for a next target
  // keeps the new function.
  if (auto callback = std::exchange(clickFunc, nullptr)) callback();
}

void KivEventPermeate::OnPointerDown(const PointerEvent& event) {
  Pass(PointerAction::Down, event, event.position);
}

void KivEventPermeate::OnPointerUp(const PointerEvent& event) {
  Pass(PointerAction::Up, event, event.position);
}

void KivEventPermeate::OnPointerClick(const PointerEvent& event) {
  if (!Pass(PointerAction::Submit, event, event.position)) return;
  // The target is tested again, since handling Submit may have moved or removed it.
  if (Pass(PointerAction::Click, event, event.position)) Reached();
}

// A drag is the target's when the finger went down on it, however far its first move took it, and stays the
// target's wherever the finger goes until it is lifted.
void KivEventPermeate::OnBeginDrag(const PointerEvent& event) {
  through_ = Pass(PointerAction::BeginDrag, event, event.pressPosition);
  if (through_) Reached();
}

void KivEventPermeate::OnDrag(const PointerEvent& event) {
  if (Pass(PointerAction::Drag, event, event.position)) Reached();
}

void KivEventPermeate::OnEndDrag(const PointerEvent& event) {
  const bool passed = Pass(PointerAction::EndDrag, event, event.position);
  // Cleared only after Pass, which needs it when the finger lifts away from the target, and before
  // the callback, which then finds no drag running.
  through_ = false;
  if (passed) Reached();
}

void KivEventPermeate::Describe(Fields& fields) {
  fields.Optional("target", target);
}

}  // namespace KivFramework
