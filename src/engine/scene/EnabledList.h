// The enabled components of one class, for a system that visits them all without walking the scene.
// The class calls Add in OnEnable and Remove in OnDisable.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ProcessLocal.h"

namespace engine {

template <class T>
class EnabledList {
 public:
  static void Add(T* component) { items_->push_back(component); }
  static void Remove(T* component) { std::erase(*items_, component); }
  // In the order in which they were enabled.
  static const std::vector<T*>& All() { return *items_; }

  // For visitors that may enable or disable components: those enabled meanwhile wait for the next visit.
  template <class F>
  static void ForEach(F&& visitor) {
    const std::vector<Ref<T>> snapshot(items_->begin(), items_->end());
    for (T* component : snapshot) {
      if (component != nullptr && component->IsActiveAndEnabled()) visitor(*component);
    }
  }

 private:
  static inline ProcessLocal<std::vector<T*>> items_;
};

}  // namespace engine
