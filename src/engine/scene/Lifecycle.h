// Calls the components' hooks at the right moments and carries out destruction. Internal to the engine.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Lifecycle {
 public:
  // Brings the subtree's activity in line with its parent's and its own switch, and runs the hooks that
  // follow.
  static void Refresh(Node& node);
  static void Refresh(Component& component);

  static void Doom(Node& node);
  static void Doom(Component& component);
  // Runs the last hooks of the subtrees, all of them before anything is freed.
  static void DestroyNow(const std::vector<Node*>& nodes);

  static void RunStarts();
  static void RunFrameHooks();
  static void DestroyDoomed();
  static void AnnounceBackground(bool inBackground);

 private:
  static void UpdateActivity(Node& node, std::vector<Ref<Component>>& affected);
  static void Create(Component& component);
  static void UpdateLiveness(Component& component);
  static void Finish(Component& component);
  static void DestroyNow(Component& component);
};

}  // namespace engine
