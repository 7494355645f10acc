/*
 * Decides when the hooks of components run. A change to a node or component is compared with
 * stored flags, so a hook runs on a transition rather than on every refresh. Starts, frame hooks
 * and destruction are queued in one shared schedule and worked off by RunStarts, RunFrameHooks and
 * DestroyDoomed. Hooks may change the scene at will, so the loops walk references that can turn
 * null and check them again before each use.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

struct Schedule {
  std::vector<Ref<Component>> toStart;
  std::vector<Ref<Component>> withFrameHook;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
};

ProcessLocal<Schedule> schedule;

// Logs a std::exception and carries on, so one failing hook does not keep the others from running.
// The callers set their flags beforehand, so a failed hook is not retried.
template <class Hook>
void RunHook(Component& component, Hook hook) {
  try {
    hook();
  } catch (const std::exception& exception) {
    Log::Write({LogType::Exception, exception.what(),
                std::string(component.TypeName()) + " on " + component.GetNode()->Path()});
  }
}

// A list that hooks cannot disturb.
std::vector<Ref<Component>> ComponentsUnder(const std::vector<Node*>& nodes) {
  std::vector<Ref<Component>> components;
  for (const Node* top : nodes) {
    top->Visit([&components](const Node& node) {
      for (const auto& component : node.Components()) components.emplace_back(component.get());
    });
  }
  return components;
}

}  // namespace

void Lifecycle::UpdateActivity(Node& node, std::vector<Ref<Component>>& affected) {
  const bool active =
      node.activeSelf_ && (node.isSceneRoot_ || (node.parent_ != nullptr && node.parent_->active_));
  // An unchanged node ends the descent, since its children depend on it alone: hiding a parent
  // stops at a child that was already hidden.
  if (std::exchange(node.active_, active) == active) return;
  for (const auto& component : node.components_) {
    // Stops routines even on disabled components. Their hooks wait until the whole tree is
    // updated.
    if (!active) component->StopRoutines();
    affected.emplace_back(component.get());
  }
  for (Node* child : node.children_) UpdateActivity(*child, affected);
}

void Lifecycle::Refresh(Node& node) {
  std::vector<Ref<Component>> affected;
  UpdateActivity(node, affected);
  // Two passes, so that OnCreate has run throughout the affected tree before the first OnEnable.
  // Either hook may destroy a component further on, hence the null checks.
  for (Component* component : affected) {
    if (component != nullptr) Create(*component);
  }
  for (Component* component : affected) {
    if (component != nullptr) UpdateLiveness(*component);
  }
}

void Lifecycle::Refresh(Component& component) {
  Create(component);
  UpdateLiveness(component);
}

void Lifecycle::Create(Component& component) {
  if (component.created_ || component.destroyed_ || !component.node_->active_) return;
  // Set before the hook, so that a refresh from within OnCreate does not run it again.
  component.created_ = true;
  RunHook(component, [&] { component.OnCreate(); });
}

void Lifecycle::UpdateLiveness(Component& component) {
  const bool live =
      component.created_ && !component.destroyed_ && component.enabled_ && component.node_->active_;
  // The new state is stored first, so hooks may nest: SetEnabled(false) inside OnEnable runs
  // OnDisable at once.
  if (std::exchange(component.live_, live) == live) return;
  if (!live) return RunHook(component, [&] { component.OnDisable(); });
  // Switching on, off and on again before the start queues it twice; RunStarts lets just the first
  // entry through.
  if (!component.started_) schedule->toStart.emplace_back(&component);
  // The flag begins true, so a class without OnFrame is called once, learns this from the base
  // method and is then dropped. `scheduled_` prevents a second entry.
  if (component.hasFrameHook_ && !std::exchange(component.scheduled_, true)) {
    schedule->withFrameHook.emplace_back(&component);
  }
  RunHook(component, [&] { component.OnEnable(); });
}

void Lifecycle::RunStarts() {
  auto& waiting = schedule->toStart;
  for (std::size_t i = 0; i < waiting.size(); ++i) {  // a start may add to the list
    Component* component = waiting[i];
    // A component that is not live is passed over without being marked as started, so enabling it
    // later queues it again.
    if (component == nullptr || !component->live_ || std::exchange(component->started_, true)) continue;
    RunHook(*component, [&] { component->OnStart(); });
  }
  waiting.clear();
}

void Lifecycle::RunFrameHooks() {
  auto& components = schedule->withFrameHook;
  // The count is fixed beforehand: components enabled by a frame hook wait for the next frame.
  // Indexing stays valid when the list grows.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i];
    if (component == nullptr || !component->live_ || !component->started_) continue;
    RunHook(*component, [&] { component->OnFrame(); });
  }
  // Removal waits until after the loop so that the indices hold. Clearing `scheduled_` lets
  // UpdateLiveness add the component again when it is next enabled.
  std::erase_if(components, [](Component* component) {
    if (component == nullptr) return true;
    component->scheduled_ = component->live_ && component->hasFrameHook_;
    return !component->scheduled_;
  });
}

void Lifecycle::AnnounceBackground(bool inBackground) {
  for (Component* component : ComponentsUnder(Scenes::TopNodes())) {
    if (component == nullptr || !component->live_) continue;
    RunHook(*component, [&] { component->OnFocus(!inBackground); });
    RunHook(*component, [&] { component->OnPause(inBackground); });
  }
}

void Lifecycle::Doom(Node& node) {
  if (!std::exchange(node.doomed_, true)) schedule->doomedNodes.emplace_back(&node);
}

void Lifecycle::Doom(Component& component) {
  // May be queued twice: the first destruction expires the component, and the second entry then
  // reads null.
  schedule->doomedComponents.emplace_back(&component);
}

void Lifecycle::DestroyDoomed() {
  // The last hooks may doom more.
  while (!schedule->doomedNodes.empty() || !schedule->doomedComponents.empty()) {
    // Takes the list away first, so that hooks add to a fresh one, which the outer loop picks up.
    for (Component* component : std::exchange(schedule->doomedComponents, {})) {
      if (component != nullptr) DestroyNow(*component);
    }
    for (Node* node : std::exchange(schedule->doomedNodes, {})) {
      if (node != nullptr) DestroyNow({node});
    }
  }
}

void Lifecycle::Finish(Component& component) {
  // With this flag set, UpdateLiveness finds the component not live, so OnDisable runs before
  // OnDestroy. A second call does nothing.
  if (std::exchange(component.destroyed_, true)) return;
  UpdateLiveness(component);
  if (component.created_) RunHook(component, [&] { component.OnDestroy(); });
}

void Lifecycle::DestroyNow(Component& component) {
  Finish(component);
  // Comes after the last hooks, which may still use handles to this component.
  component.Expire();
  Node& node = *component.node_;
  const auto place = std::ranges::find(node.components_, &component, &std::unique_ptr<Component>::get);
  // Holds the component until the function returns, so its destructor runs when the node's list is
  // already in order.
  const std::unique_ptr<Component> owned = std::move(*place);
  node.components_.erase(place);
  node.Touch();
}

void Lifecycle::DestroyNow(const std::vector<Node*>& nodes) {
  // Again and again, since a last hook may put something new under a dying node.
  for (bool ranHooks = true; std::exchange(ranHooks, false);) {
    for (Component* component : ComponentsUnder(nodes)) {
      if (component == nullptr || component->destroyed_) continue;
      Finish(*component);
      ranHooks = true;
    }
  }
  // Expires them together after the last hook, so that dying components can still reach one
  // another in OnDestroy.
  for (Component* component : ComponentsUnder(nodes)) component->Expire();
  for (Node* node : nodes) {
    node->Unlink();
    delete node;
  }
}

}  // namespace engine
