// One property of one node, as a clip reads and writes it.
#pragma once

#include <optional>
#include <string>

#include "engine/anim/Clip.h"
#include "engine/scene/Node.h"

namespace engine {

class Channel {
 public:
  Channel(Node* node, Property property, std::string materialFloat = {});

  bool Is(const Node* node, Property property, const std::string& materialFloat = {}) const;
  // Nothing when the node is gone, or lacks the component that has the property.
  std::optional<KeyValue> Read() const;
  void Write(const KeyValue& value);

 private:
  void WriteOffset(Vec3 offset);

  Ref<Node> node_;
  Property property_;
  std::string materialFloat_;
  // For Offset: the offset in effect, and where it left the node. A node found elsewhere was placed anew.
  Vec3 offset_{0};
  Vec3 offsetPosition_{0};
};

}  // namespace engine
