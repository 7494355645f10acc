/*
 * Passes the state changes of the node's Animator on to callbacks chosen by state name and action.
 * Without an Animator at creation nothing is ever announced, though On still stores callbacks.
 */
#include "game/lib/view/KivAminatorListener.h"

#include "engine/anim/Animator.h"

namespace KivFramework {

REGISTER_COMPONENT(KivAminatorListener);

void KivAminatorListener::OnCreate() {
  auto* animator = GetComponent<Animator>();
  if (animator == nullptr) return;
  animator->Listen(this, [this](const std::string& state, StateChange change) {
    Announce(state, change == StateChange::Enter ? AnminatorAction::Enter : AnminatorAction::Exit);
  });
}

void KivAminatorListener::On(std::string stateName, AnminatorAction action, Callback func, bool isOnce) {
  listeners_.push_back({std::move(stateName), action, std::move(func), isOnce});
}

void KivAminatorListener::Announce(const std::string& stateName, AnminatorAction action) {
  const auto matches = [&](const ListenerData& data) {
    return data.action == action && data.stateName == stateName;
  };
  // The list is settled first, so that a callback can add to it.
  const std::vector<ListenerData> listeners = listeners_;
  // One-time listeners leave before any callback runs, so a callback that sets off the same change
  // again does not call them twice. Clear in a callback does not stop the current round, which
  // works on the copy.
  std::erase_if(listeners_, [&](const ListenerData& data) { return data.isOnce && matches(data); });
  for (const ListenerData& data : listeners) {
    if (matches(data)) data.func(stateName, action);
  }
}

}  // namespace KivFramework
