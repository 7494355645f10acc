// What a component shows to templates, to copies and to calls by name.
//
//   void Door::Describe(Fields& fields) {
//     fields.Value("speed", speed);               // any type with a FromJson
//     fields.Required("handle", handle);          // Ref<Node> or Ref<SomeComponent>
//     fields.Optional("bell", bell);
//     fields.List("hinges", hinges);              // std::vector<Ref<...>>, given as an array of paths
//     fields.Method("OnOpened", [this] { ... });  // or taking one const std::string&
//   }
//
// A reference binds to the nearest descendant that has the field's name, unless the template gives a path.
// A path starts at the component's node ("." is the node itself, ".." its parent); when nothing is there, its
// first name is looked for among the descendants, then among those of each ancestor in the same file.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Node.h"

namespace engine {

class Fields {
 public:
  template <class T>
  void Value(std::string_view name, T& value) {
    values.push_back(
        {name, &value, [](void* field, const Json& json) { FromJson(json, *static_cast<T*>(field)); },
         [](void* field, const void* from) { *static_cast<T*>(field) = *static_cast<const T*>(from); }});
  }
  template <class T>
  void Required(std::string_view name, Ref<T>& reference) {
    references.push_back({name, Need::Required, &reference, &BindOne<T>, &TargetOfOne<T>});
  }
  template <class T>
  void Optional(std::string_view name, Ref<T>& reference) {
    references.push_back({name, Need::Optional, &reference, &BindOne<T>, &TargetOfOne<T>});
  }
  template <class T>
  void List(std::string_view name, std::vector<Ref<T>>& list) {
    references.push_back({name, Need::List, &list, &BindNext<T>, &TargetsOfList<T>});
  }
  template <class F>
  void Method(std::string_view name, F method) {
    if constexpr (std::is_invocable_v<F>) {
      methods.push_back({name, [method](const std::string&) { method(); }});
    } else {
      methods.push_back({name, std::move(method)});
    }
  }

  // The rest is for the engine, which collects a component's description and then works through it.
  enum class Need { Required, Optional, List };
  struct ValueField {
    std::string_view name;
    void* field;
    void (*read)(void* field, const Json& json);
    void (*copy)(void* field, const void* from);
  };
  struct ReferenceField {
    std::string_view name;
    Need need;
    void* field;
    bool (*bind)(void* field, Node* target);  // false when the target lacks the component
    std::vector<Node*> (*targets)(const void* field);
  };
  struct NamedMethod {
    std::string_view name;
    std::function<void(const std::string&)> call;
  };
  std::vector<ValueField> values;
  std::vector<ReferenceField> references;
  std::vector<NamedMethod> methods;

 private:
  template <class T>
  static bool BindOne(void* field, Node* target) {
    Ref<T>& reference = *static_cast<Ref<T>*>(field);
    if constexpr (std::is_same_v<T, Node>) {
      reference = target;
    } else {
      reference = target != nullptr ? target->GetComponent<T>() : nullptr;
    }
    return reference != nullptr;
  }
  template <class T>
  static bool BindNext(void* field, Node* target) {
    return BindOne<T>(&static_cast<std::vector<Ref<T>>*>(field)->emplace_back(), target);
  }
  static Node* NodeOf(Node* node) { return node; }
  static Node* NodeOf(Component* component) { return component != nullptr ? component->GetNode() : nullptr; }
  template <class T>
  static std::vector<Node*> TargetOfOne(const void* field) {
    return {NodeOf(static_cast<const Ref<T>*>(field)->Get())};
  }
  template <class T>
  static std::vector<Node*> TargetsOfList(const void* field) {
    std::vector<Node*> nodes;
    for (const Ref<T>& item : *static_cast<const std::vector<Ref<T>>*>(field))
      nodes.push_back(NodeOf(item.Get()));
    return nodes;
  }
};

}  // namespace engine
