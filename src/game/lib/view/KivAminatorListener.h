// Calls back when the Animator of its node enters or leaves a named state. Bind the callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

enum class AnminatorAction { Enter, Exit };

class KivAminatorListener : public Component {
 public:
  using Callback = std::function<void(const std::string& stateName, AnminatorAction action)>;

  void On(std::string stateName, AnminatorAction action, Callback func, bool isOnce = false);
  void Once(std::string stateName, AnminatorAction action, Callback func) {
    On(std::move(stateName), action, std::move(func), true);
  }
  void Clear() { listeners_.clear(); }

 protected:
  void OnCreate() override;

 private:
  struct ListenerData {
    std::string stateName;
    AnminatorAction action;
    Callback func;
    bool isOnce;
  };

  void Announce(const std::string& stateName, AnminatorAction action);

  std::vector<ListenerData> listeners_;
};

}  // namespace KivFramework
