// Tells listeners that a control changed. A listener is dropped with its owner:
//   field->changed.Listen(this, [this](const std::string& text) { ... });
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

template <class Value>
class Notice {
 public:
  void Listen(Owner owner, std::function<void(const Value&)> callback) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    listeners_.push_back({owner, std::move(callback)});
  }

  // Works on copies, since a listener may change the control or add a listener.
  void Send(Value value) const {
    for (const Listener& listener : std::vector(listeners_)) {
      if (listener.owner) Guarded("change notice", [&] { listener.callback(value); });
    }
  }

 private:
  struct Listener {
    Owner owner;
    std::function<void(const Value&)> callback;
  };

  std::vector<Listener> listeners_;
};

}  // namespace engine
