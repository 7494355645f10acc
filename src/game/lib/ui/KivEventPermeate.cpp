#include "game/lib/ui/KivEventPermeate.h"

#include <algorithm>

namespace KivFramework {

REGISTER_COMPONENT(KivEventPermeate);

namespace {

bool HitsTarget(Vec2 point, const Node* target) {
  const std::vector<Node*> hits = Pointer::HitAll(point);
  return std::ranges::find(hits, target) != hits.end();
}

}  // namespace

void KivEventPermeate::Init(Node* newTarget, std::function<void()> clickAction) {
  target = newTarget;
  clickFunc = std::move(clickAction);
}

bool KivEventPermeate::Pass(PointerAction action, const PointerEvent& event) {
  Node* to = target;
  if (to == nullptr || !HitsTarget(event.position, to)) return false;
  Pointer::Send(to, action, event);
  return true;
}

void KivEventPermeate::Reached() {
  if (auto callback = std::exchange(clickFunc, nullptr)) callback();
}

void KivEventPermeate::OnPointerDown(const PointerEvent& event) {
  Pass(PointerAction::Down, event);
}

void KivEventPermeate::OnPointerUp(const PointerEvent& event) {
  Pass(PointerAction::Up, event);
}

void KivEventPermeate::OnPointerClick(const PointerEvent& event) {
  if (!Pass(PointerAction::Submit, event)) return;
  if (Pass(PointerAction::Click, event)) Reached();
}

void KivEventPermeate::OnBeginDrag(const PointerEvent& event) {
  if (Pass(PointerAction::BeginDrag, event)) Reached();
}

void KivEventPermeate::OnDrag(const PointerEvent& event) {
  if (Pass(PointerAction::Drag, event)) Reached();
}

void KivEventPermeate::OnEndDrag(const PointerEvent& event) {
  if (Pass(PointerAction::EndDrag, event)) Reached();
}

void KivEventPermeate::Describe(Fields& fields) {
  fields.Optional("target", target);
}

}  // namespace KivFramework
