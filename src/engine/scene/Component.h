// A piece of behaviour on a node. Override the hooks you need, list your fields in Describe, and put
// REGISTER_COMPONENT(YourClass) in the source file so that templates can name it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TimedCalls.h"

namespace engine {

class Fields;
class Node;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node* GetNode() const { return node_; }
  // Another component of the same node, or null.
  template <class T>
  T* GetComponent() const;
  // The name it is registered under; empty when it is not.
  std::string_view TypeName() const;

  // A component that is switched off gets no hooks but OnCreate and OnDestroy. JSON: "enabled".
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return live_; }
  // Takes effect at the end of the frame.
  void Destroy();

  // Runs the routine's first step now; it ends when the node is hidden or this component destroyed.
  // On a hidden node nothing starts, and a warning is logged.
  RoutineHandle Start(Routine routine);
  void StopRoutines();
  // Timed calls go on while the node is hidden.
  TimedCall After(float seconds, std::function<void()> callback);
  TimedCall Every(float firstDelay, float period, std::function<void()> callback);
  void CancelTimedCalls();

  // Runs a method that Describe lists; false when there is none of that name.
  bool Call(std::string_view method, const std::string& argument = {});

  // Lists what a template may set, what a copy takes over, and what may be called by name. An override
  // calls its base class's first.
  virtual void Describe(Fields& /*fields*/) {}

 protected:
  // When the node is first active. The fields of every component of the template are set by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first OnFrame.
  virtual void OnStart() {}
  // Overrides do not call this one: it is how the engine learns that there is no frame hook.
  virtual void OnFrame() { hasFrameHook_ = false; }
  virtual void OnDisable() {}
  // Only after an OnCreate. Handles to all that goes with it are still good.
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  // The node's size changed, or a child was added, removed, moved in order, shown, hidden or resized.
  // Comes at once, enabled or not: only take note of it.
  virtual void OnShapeChanged() {}

 private:
  friend class Lifecycle;
  friend class Node;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool scheduled_ = false;
  bool hasFrameHook_ = true;
  bool hasRoutines_ = false;
};

// The component classes that templates can name.
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  static bool Add(std::string_view name, const std::type_info& type, Factory factory);
  // Null for an unknown name.
  static std::unique_ptr<Component> Make(std::string_view name);
  static std::string_view NameOf(const std::type_info& type);
};

}  // namespace engine

#define REGISTER_COMPONENT(Type)                                                           \
  [[maybe_unused]] static const bool kRegistered##Type = ::engine::ComponentRegistry::Add( \
      #Type, typeid(Type),                                                                 \
      []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); })
