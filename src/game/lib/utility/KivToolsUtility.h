// General helpers for nodes and touches, which KivGameTools and KivUITools inherit.
#pragma once

#include <string_view>

#include "game/Game.h"

namespace KivFramework {

class KivToolsUtility {
 public:
  // Null for a null node; the node itself for an empty path.
  static Node* Find(Node* node, std::string_view path) {
    return node != nullptr ? node->Find(path) : nullptr;
  }
  template <class T>
  static T* Find(Node* node, std::string_view path) {
    return node != nullptr ? node->Find<T>(path) : nullptr;
  }
  // Shows only the child of that index.
  static void StateChange(Node* parent, int idx);

  static bool IsPointerOverUIObject(Vec2 screenPoint);
  // The server-adjusted now.
  static int GetCurTime();
};

}  // namespace KivFramework
