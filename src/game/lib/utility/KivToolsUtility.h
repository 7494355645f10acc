// General helpers for nodes, touches, cameras and packed texts, which KivGameTools and KivUITools inherit.
// "The main camera" is the one whose node has the tag "MainCamera".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/Game.h"

namespace KivFramework {

// One hit of a 2D ray.
struct KivHitTestResult {
  RayHit hit;

  // The hit point, on the plane z = 0.
  Vec3 Point() const { return {hit.point.x, hit.point.y, 0}; }
  // The node of the collider that was hit.
  Node* Target() const { return hit.node.Get(); }
};

class KivToolsUtility {
 public:
  static constexpr char SPLIT[] = ";";
  static constexpr char SPLIT2[] = ",";
  static constexpr char SPLIT3[] = "=";
  static constexpr char SPLIT_JSON[] = ";\"'={}";

  // The corners of what a camera sees at one distance.
  struct CameraViewSize {
    Vec3 topLeft{0};
    Vec3 topRight{0};
    Vec3 bottomLeft{0};
    Vec3 bottomRight{0};
  };

  // Null for a null node; the node itself for an empty path.
  static Node* Find(Node* node, std::string_view path) {
    return node != nullptr ? node->Find(path) : nullptr;
  }
  template <class T>
  static T* Find(Node* node, std::string_view path) {
    return node != nullptr ? node->Find<T>(path) : nullptr;
  }
  // The same for a part that the template must have: a miss is logged with the node's path (Node::Require).
  // A null node gives null without a line, since the lookup that gave it has spoken already.
  static Node* Require(Node* node, std::string_view path) {
    return node != nullptr ? node->Require(path) : nullptr;
  }
  template <class T>
  static T* Require(Node* node, std::string_view path) {
    return node != nullptr ? node->Require<T>(path) : nullptr;
  }
  // Replaces every T on the node at the path by a fresh one; null without that node.
  template <class T>
  static T* AddComponent(Node* node, std::string_view path) {
    Node* found = Find(node, path);
    if (found == nullptr) return nullptr;
    for (const auto& component : found->Components()) {
      if (dynamic_cast<T*>(component.get()) != nullptr) component->Destroy();
    }
    return found->AddComponent<T>();
  }
  // Shows only the child of that index; an error line, and no change, for an index out of range.
  static void StateChange(Node* parent, int idx);

  static bool IsPointerOverUIObject(Vec2 screenPoint);
  // The server-adjusted now.
  static int GetCurTime();

  // The first 2D collider straight up (+y) from the screen point, through the main camera.
  static std::optional<KivHitTestResult> RayHitNode(Vec2 screenPoint);
  // RayHitNode at the first touch, or at the mouse in the frame its button went down.
  static std::optional<KivHitTestResult> TouchRayHitNode();
  // The mouse in the world of the main camera, at screen depth 0.
  static Vec3 CameraPositonToWorld();
  static Vec3 WorldPositionToScreen(const Node* node);
  // Whether the node's 2D box collider holds the position, borders included.
  static bool PointInNode(const Node* node, Vec3 position);
  // "a=1;b=2;c" as a to 1, b to 2; a part without "=" is passed over.
  static std::map<std::string, std::string> ConvertDict(std::string_view text);

  // At the far distance. A null camera is the main one.
  static CameraViewSize GetOrthorCameraViewSize(const Camera* camera = nullptr);
  // At the far distance, then at the near one.
  static std::pair<CameraViewSize, CameraViewSize> GetCameraViewSize(const Camera& camera);

  // gzip, then Base64; and back. Throws std::runtime_error for what does not unpack.
  static std::string CompressString(std::string_view text);
  static std::string DecompressString(std::string_view text);
  static std::string Compress(std::string_view bytes);
  static std::string Decompress(std::string_view bytes);
};

}  // namespace KivFramework
