// Puts node trees together outside any scene, where no hook runs until they are whole. Internal to the
// engine.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Node.h"

namespace engine {

class NodeBuilder {
 public:
  // Throws JsonError, naming the node's path and the field.
  static std::unique_ptr<Node> Build(const Json& description);
  static std::unique_ptr<Node> Copy(const Node& original);
  // Hands the tree to `parent` and runs its first hooks.
  static Node* Attach(std::unique_ptr<Node> tree, Node* parent);

 private:
  struct Unread {
    Component* component;
    const Json* fields;
  };
  using Copies = std::unordered_map<const Node*, Node*>;

  static void Fill(Node& node, const Json& description, std::vector<Unread>& unread);
  static std::unique_ptr<Node> CopyTree(const Node& original, Copies& copies);
};

}  // namespace engine
