/*
 * Keeps the table that makes components by name, and passes a component's requests on to the
 * systems that carry them out. REGISTER_COMPONENT fills the table during static initialization;
 * Make and NameOf read it later. Enabling and destroying go to Lifecycle, while routines and timed
 * calls are filed under the component as their owner, so that they can be stopped together.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// Filled before main() and constant from then on.
struct Registered {
  // The keys are views, so the names must outlive the table; the macro passes string literals.
  std::map<std::string_view, ComponentRegistry::Factory> factories;
  std::unordered_map<std::type_index, std::string_view> names;
};

// Built on first use, since registrations in other source files may run before this file's own
// statics are set up.
Registered& Registry() {
  static Registered registered;
  return registered;
}

}  // namespace

bool ComponentRegistry::Add(std::string_view name, const std::type_info& type, Factory factory) {
  Registry().names[type] = name;
  // A duplicate name keeps its first factory and returns false.
  return Registry().factories.emplace(name, factory).second;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) {
  const auto found = Registry().factories.find(name);
  return found != Registry().factories.end() ? found->second() : nullptr;
}

std::string_view ComponentRegistry::NameOf(const std::type_info& type) {
  const auto found = Registry().names.find(type);
  return found != Registry().names.end() ? found->second : std::string_view();
}

std::string_view Component::TypeName() const {
  // Dereferencing makes typeid give the derived class, not Component.
  return ComponentRegistry::NameOf(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before it has a node, a component just stores the flag.
  if (node_ != nullptr) Lifecycle::Refresh(*this);
}

void Component::Destroy() {
  Lifecycle::Doom(*this);
}

RoutineHandle Component::Start(Routine routine) {
  if (!node_->IsActive()) {
    Log::Warning(fmt::format("{} cannot start a routine while {} is hidden", TypeName(), node_->Path()));
    return {};
  }
  // Set before the start, because the first step runs at once and may hide the node; StopRoutines
  // would otherwise see no flag and skip the routine.
  hasRoutines_ = true;
  return Routines::Start(this, std::move(routine));
}

void Component::StopRoutines() {
  // The flag spares components that started nothing a call to StopAll.
  if (std::exchange(hasRoutines_, false)) Routines::StopAll(this);
}

TimedCall Component::After(float seconds, std::function<void()> callback) {
  return TimedCalls::After(this, seconds, std::move(callback));
}

TimedCall Component::Every(float firstDelay, float period, std::function<void()> callback) {
  return TimedCalls::Every(this, firstDelay, period, std::move(callback));
}

void Component::CancelTimedCalls() {
  TimedCalls::CancelAll(this);
}

bool Component::Call(std::string_view method, const std::string& argument) {
  // Described afresh for each call; the first method of that name wins.
  Fields fields;
  Describe(fields);
  for (const Fields::NamedMethod& named : fields.methods) {
    if (named.name != method) continue;
    named.call(argument);
    return true;
  }
  return false;
}

}  // namespace engine
