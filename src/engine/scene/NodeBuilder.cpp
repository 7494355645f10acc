/*
 * Turns JSON descriptions into node trees and copies existing trees, each in two passes: first the
 * nodes with bare components, then the components' fields, because a reference may point to any
 * node of the tree. Build runs Fill and then ReadFields; Copy runs CopyTree and then CopyFields,
 * which share a map from originals to copies. Both return a tree without a parent, owned by a
 * unique_ptr until Attach links it under a parent and refreshes its activity.
 */
#include "engine/scene/NodeBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/scene/Fields.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// Minimum x and y, then maximum x and y.
Vec4 ReadAnchors(const Json& json) {
  // "top-left" is a single point, while "fill-top" runs from (0, 1) to (1, 1), the parent's whole
  // upper edge.
  static const std::map<std::string, Vec4> kNamed = {
      {"center", {0.5, 0.5, 0.5, 0.5}}, {"left", {0, 0.5, 0, 0.5}},    {"right", {1, 0.5, 1, 0.5}},
      {"top", {0.5, 1, 0.5, 1}},        {"bottom", {0.5, 0, 0.5, 0}},  {"top-left", {0, 1, 0, 1}},
      {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
      {"fill", {0, 0, 1, 1}},           {"fill-x", {0, 0.5, 1, 0.5}},  {"fill-y", {0.5, 0, 0.5, 1}},
      {"fill-top", {0, 1, 1, 1}},       {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
      {"fill-right", {1, 0, 1, 1}}};
  // Two numbers are one point, used as both minimum and maximum.
  if (json.Items().size() == 2) return {json.As<Vec2>(), json.As<Vec2>()};
  if (!json.IsString()) return json.As<Vec4>();
  const auto named = kNamed.find(json.As<std::string>());
  if (named == kNamed.end()) json.ThrowExpected("a place such as \"top-left\"");
  return named->second;
}

void ReadNodeMember(Node& node, const std::string& name, const Json& value) {
  if (name == "name" || name == "margin" || name == "children") return;  // read before or after the others
  if (name == "tag") {
    FromJson(value, node.tag);
  } else if (name == "layer") {
    FromJson(value, node.layer);
    if (node.layer < 0 || node.layer > 31) value.ThrowExpected("0 to 31");
  } else if (name == "active") {
    node.SetActive(value.As<bool>());
  } else if (name == "pos") {
    const auto position = value.As<Vec3>();
    // This call is needed for z alone: the next replaces x and y by offsets from the anchors. [10,
    // 20, 5] thus stores exactly those numbers, whether "anchor" comes earlier or later.
    node.SetLocalPosition(position);
    node.SetAnchoredPosition(position);
  } else if (name == "rot") {
    node.SetLocalEuler(value.IsNumber() ? Vec3(0, 0, value.As<float>()) : value.As<Vec3>());
  } else if (name == "scale") {
    Vec3 scale(1);
    FromJson(value, scale);
    node.SetLocalScale(scale);
  } else if (name == "size") {
    node.SetSizeDelta(value.As<Vec2>());
  } else if (name == "anchor") {
    const Vec4 anchors = ReadAnchors(value);
    node.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
  } else if (name == "pivot") {
    // A pivot is one point, so only the first pair is kept: "top" gives (0.5, 1).
    node.SetPivot(ReadAnchors(value));
  } else {
    throw JsonError("a node has no such member");
  }
}

// The margin is left, top, right, bottom. With 10, 20, 30, 40 and a centred pivot, low is (10, 40)
// and high (30, 20), so the size delta is (-40, -60) and the anchored position (10 - 20, 40 - 30)
// = (-10, 10).
void ApplyMargin(Node& node, Vec4 margin) {
  const Vec2 low(margin[0], margin[3]);
  const Vec2 high(margin[2], margin[1]);
  node.SetAnchors(Vec2(0), Vec2(1));
  node.SetSizeDelta(-low - high);
  node.SetAnchoredPosition(low - (low + high) * node.Pivot());
}

bool NamesComponent(const std::string& member) {
  return !member.empty() && member[0] >= 'A' && member[0] <= 'Z';
}

// Tries the path from the node itself, then looks for its first name in ever wider subtrees, so a
// match close by wins. In a tree still being built the climb ends at that tree's root.
Node* FindTarget(const Node& from, std::string_view path) {
  if (Node* direct = from.Find(path)) return direct;
  const std::string_view first = path.substr(0, path.find('/'));
  for (const Node* scope = &from; scope != nullptr; scope = scope->Parent()) {
    const Node* start = scope->name == first ? scope : scope->FindDescendant(first);
    // For "bk/num" the rest is "/num", whose empty first step stays on start; for "bk" it is empty
    // and gives start itself.
    if (Node* found = start != nullptr ? start->Find(path.substr(first.size())) : nullptr) return found;
  }
  return nullptr;
}

void BindPath(const Fields::ReferenceField& reference, const Node& from, const Json& path) {
  Node* target = FindTarget(from, path.As<std::string>());
  if (target == nullptr) throw JsonError("there is no node " + path.Dump());
  if (!reference.bind(reference.field, target)) throw JsonError(target->Path() + " lacks the component");
}

// A list takes only the paths given. A single reference left out is looked up among the
// descendants by the field's own name, and finding nothing is an error only for a required field.
void BindReference(const Fields::ReferenceField& reference, const Node& from, const Json& given) {
  if (reference.need == Fields::Need::List) {
    if (!given.IsNull() && !given.IsArray()) given.ThrowExpected("an array of paths");
    for (const Json& path : given.Items()) BindPath(reference, from, path);
  } else if (!given.IsNull()) {
    BindPath(reference, from, given);
  } else if (!reference.bind(reference.field, from.FindDescendant(reference.name)) &&
             reference.need == Fields::Need::Required) {
    throw JsonError("no descendant of that name fits this required field");
  }
}

void ReadFields(Component& component, const Json& given) {
  if (!given.IsObject()) given.ThrowExpected("an object of fields");
  Fields fields;
  component.Describe(fields);
  std::string_view current;
  try {
    for (const auto& [name, value] : given.Members()) {
      current = name;
      const auto field = std::ranges::find(fields.values, current, &Fields::ValueField::name);
      if (field != fields.values.end()) {
        if (!value.IsNull()) field->read(field->field, value);
      } else if (name == "enabled") {
        component.SetEnabled(value.As<bool>());
      } else if (std::ranges::count(fields.references, current, &Fields::ReferenceField::name) == 0) {
        throw JsonError("there is no such field");
      }
    }
    // Goes through the described references and not the given members, since one left out may
    // still bind by name.
    for (const Fields::ReferenceField& reference : fields.references) {
      current = reference.name;
      BindReference(reference, *component.GetNode(), given[reference.name]);
    }
  } catch (const JsonError& error) {
    Json::ThrowInside(current, error);
  }
}

// Pairs fields by position, so Describe must list the same fields in the same order for both
// objects.
void CopyFields(Component& original, Component& copy, const std::unordered_map<const Node*, Node*>& copies) {
  Fields from;
  Fields to;
  original.Describe(from);
  copy.Describe(to);
  for (std::size_t i = 0; i < to.values.size(); ++i)
    to.values[i].copy(to.values[i].field, from.values[i].field);
  for (std::size_t i = 0; i < to.references.size(); ++i) {
    for (Node* target : from.references[i].targets(from.references[i].field)) {
      const auto inside = copies.find(target);
      // A target inside the copied subtree is swapped for its copy; one outside is shared with the
      // original.
      to.references[i].bind(to.references[i].field, inside != copies.end() ? inside->second : target);
    }
  }
  copy.SetEnabled(original.IsEnabled());
}

}  // namespace

void NodeBuilder::Fill(Node& node, const Json& description, std::vector<Unread>& unread) {
  for (const auto& [name, value] : description.Members()) {
    if (value.IsNull()) continue;
    try {
      if (!NamesComponent(name)) {
        ReadNodeMember(node, name, value);
        continue;
      }
      std::unique_ptr<Component> component = ComponentRegistry::Make(name);
      if (!component) throw JsonError("unknown component");
      // The fields wait until the whole tree stands. The entry points into the description, which
      // must outlive the list.
      unread.push_back({node.AddComponent(std::move(component)), &value});
    } catch (const JsonError& error) {
      Json::ThrowInside(fmt::format("node {}: {}", node.Path(), name), error);
    }
  }
  try {
    // Comes after the other members because ApplyMargin reads the pivot and overrides anchors,
    // size and position.
    std::optional<Vec4> margin;
    description.Read("margin", margin);
    if (margin) ApplyMargin(node, *margin);
  } catch (const JsonError& error) {
    Json::ThrowInside("node " + node.Path(), error);
  }
  for (const Json& childDescription : description["children"].Items()) {
    auto* child = new Node(childDescription["name"].Or(""));
    // The parent's layer is final by now and holds unless the child gives its own. Linking before
    // Fill lets errors name the full path.
    child->layer = node.layer;
    child->Link(&node);
    Fill(*child, childDescription, unread);
  }
}

std::unique_ptr<Node> NodeBuilder::Build(const Json& description) {
  std::unique_ptr<Node> root(new Node(description["name"].Or("")));
  std::vector<Unread> unread;
  Fill(*root, description, unread);
  for (const auto& [component, fields] : unread) {
    try {
      ReadFields(*component, *fields);
    } catch (const JsonError& error) {
      Json::ThrowInside(fmt::format("node {}: {}", component->GetNode()->Path(), component->TypeName()),
                        error);
    }
  }
  return root;
}

std::unique_ptr<Node> NodeBuilder::CopyTree(const Node& original, Copies& copies) {
  std::unique_ptr<Node> copy(new Node(original.name));
  copies[&original] = copy.get();
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->activeSelf_ = original.activeSelf_;
  copy->anchored_ = original.anchored_;
  copy->rotation_ = original.rotation_;
  copy->scale_ = original.scale_;
  copy->anchorMin_ = original.anchorMin_;
  copy->anchorMax_ = original.anchorMax_;
  copy->pivot_ = original.pivot_;
  copy->sizeDelta_ = original.sizeDelta_;
  copy->size_ = original.size_;
  for (const auto& component : original.components_) {
    if (auto made = ComponentRegistry::Make(component->TypeName())) copy->AddComponent(std::move(made));
  }
  // Link measures the child against this node, so size_ must be set by now. This node then owns
  // the child.
  for (const Node* child : original.children_) CopyTree(*child, copies).release()->Link(copy.get());
  return copy;
}

std::unique_ptr<Node> NodeBuilder::Copy(const Node& original) {
  Copies copies;
  std::unique_ptr<Node> root = CopyTree(original, copies);
  original.Visit([&copies](const Node& node) {
    auto copy = copies.at(&node)->components_.begin();
    for (const auto& component : node.components_) {
      // A component without a type name is passed over without moving copy on, which keeps the two
      // lists in step.
      if (!component->TypeName().empty()) CopyFields(*component, **copy++, copies);
    }
  });
  return root;
}

Node* NodeBuilder::Attach(std::unique_ptr<Node> tree, Node* parent) {
  Node* node = tree.release();
  node->Link(parent);
  Lifecycle::Refresh(*node);
  return node;
}

}  // namespace engine
