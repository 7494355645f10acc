// The synchronous event bus. Constructing a payload publishes it; the payloads are in gameevent/KivEvents.h.
//
//   KivEvent::On<KivEventGetTile>(this, [this](const KivEventGetTile& e) { Queue(e.tileId, e.num); });
//   KivEventGetTile{1001, 2};
//
// Owners are called in the order in which they first subscribed, and an owner's newest handler first.
// Handlers go with their owner. An exception in a handler ends the broadcast and reaches the publisher.
#pragma once

#include <functional>
#include <typeindex>

#include "game/Game.h"

namespace KivFramework {

class KivGameCustomEvent {
 public:
  virtual ~KivGameCustomEvent() = default;

  mutable bool isStopEvent = false;  // a handler sets it to end the broadcast

 protected:
  // The last step of a payload's constructor.
  void BroadcastEvent() const;
};

using KivGameCustomEventDelegate = std::function<void(const KivGameCustomEvent&)>;

class KivEvent {
 public:
  // The handler takes the payload, or nothing.
  template <class T, class F>
  static void On(const Object* owner, F handler) {
    OnEvent(owner, typeid(T), Adapt<T>(std::move(handler)), false);
  }
  template <class T, class F>
  static void Once(const Object* owner, F handler) {
    OnEvent(owner, typeid(T), Adapt<T>(std::move(handler)), true);
  }
  static void Off(const Object* owner);
  template <class T>
  static void Off(const Object* owner) {
    Off(owner, typeid(T));
  }

  static void BroadcastEvent(const KivGameCustomEvent& event);

 private:
  template <class T, class F>
  static KivGameCustomEventDelegate Adapt(F handler) {
    return [handler = std::move(handler)]([[maybe_unused]] const KivGameCustomEvent& event) mutable {
      if constexpr (std::is_invocable_v<F&, const T&>) {
        handler(static_cast<const T&>(event));
      } else {
        handler();
      }
    };
  }
  static void OnEvent(const Object* owner, std::type_index key, KivGameCustomEventDelegate func, bool isOnce);
  static void Off(const Object* owner, std::type_index key);
};

}  // namespace KivFramework
