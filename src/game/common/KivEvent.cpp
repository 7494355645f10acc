/*
 * Keeps a list of owners for each payload type, with the handlers of each owner, and calls them
 * directly from BroadcastEvent. Handlers may subscribe, unsubscribe or publish while a broadcast
 * runs, so it walks copies of the lists, while the entries themselves are shared and tell it
 * through their owner and isSpent what has ended meanwhile.
 */
#include "game/common/KivEvent.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace KivFramework {
namespace {

struct KivEventDelegate {
  KivGameCustomEventDelegate func;
  bool isOnce = false;
  // Needed when broadcasts nest: if a newer handler publishes the same type again, the inner
  // broadcast may use up an older once-only handler that the outer one still holds in its copy.
  bool isSpent = false;
};

// One owner's handlers for one payload type. A running broadcast shares it, so removal clears the owner.
struct KivEventListener {
  Owner owner;
  std::vector<std::shared_ptr<KivEventDelegate>> delegates;
};

using Listeners = std::vector<std::shared_ptr<KivEventListener>>;

ProcessLocal<std::map<std::type_index, Listeners>> events;

void RemoveOwner(Listeners& listeners, const Object* owner) {
  for (const auto& listener : listeners) {
    // Erasing the entry would not stop a broadcast that holds it; the cleared owner does, since
    // Deliver tests it before each handler.
    if (listener->owner.Get() == owner) listener->owner = nullptr;
  }
  std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
}

void Deliver(KivEventListener& listener, const KivGameCustomEvent& event) {
  // A handler added during this loop waits for the next broadcast, and the growing vector cannot
  // invalidate the iterators.
  const auto delegates = listener.delegates;
  for (auto next = delegates.rbegin(); next != delegates.rend() && listener.owner; ++next) {
    KivEventDelegate& delegate = **next;
    if (delegate.isSpent) continue;
    delegate.func(event);
    if (delegate.isOnce) {
      delegate.isSpent = true;
      std::erase(listener.delegates, *next);
    }
    if (event.isStopEvent) return;
  }
}

}  // namespace

void KivGameCustomEvent::BroadcastEvent() const {
  KivEvent::BroadcastEvent(*this);
}

void KivEvent::OnEvent(const Object* owner, std::type_index key, KivGameCustomEventDelegate func,
                       bool isOnce) {
  Listeners& listeners = (*events)[key];
  RemoveOwner(listeners, nullptr);  // those whose owners are gone
  auto entry =
      std::ranges::find(listeners, owner, [](const auto& listener) { return listener->owner.Get(); });
  if (entry == listeners.end()) entry = listeners.insert(entry, std::make_shared<KivEventListener>(owner));
  (*entry)->delegates.push_back(std::make_shared<KivEventDelegate>(std::move(func), isOnce));
}

void KivEvent::Off(const Object* owner) {
  for (auto& [key, listeners] : *events) RemoveOwner(listeners, owner);
}

void KivEvent::Off(const Object* owner, std::type_index key) {
  RemoveOwner((*events)[key], owner);
}

void KivEvent::BroadcastEvent(const KivGameCustomEvent& event) {
  // typeid gives the payload's dynamic type, so a handler subscribed to a base class of the
  // payload is not found.
  const auto found = events->find(typeid(event));
  if (found == events->end()) return;
  // A copy, since handlers may subscribe and unsubscribe.
  for (const auto& listener : Listeners(found->second)) {
    Deliver(*listener, event);
    if (event.isStopEvent) return;
  }
}

}  // namespace KivFramework
