// Interim: until the shared button and UI manager land.
#pragma once

#include <functional>

#include "engine/ui/Pointer.h"
#include "game/Game.h"

namespace KivFramework {

class InterimClick : public Component, public PressHandler {
 public:
  std::function<void()> func;
  void OnPointerClick(const PointerEvent&) override {
    if (func) func();
  }
};

inline void InterimSetButton(Node* node, std::function<void()> func) {
  if (node) node->GetOrAddComponent<InterimClick>()->func = std::move(func);
}

inline void InterimLoadScene(const std::string& name) {
  Scenes::LoadAsync(name);
}

}  // namespace KivFramework
