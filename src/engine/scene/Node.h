// One object of a scene: a name, a place in the tree, a transform, an anchored rectangle and components.
// A Node* is good for the current frame; keep a Ref<Node> for longer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Node final : public Object {
 public:
  // An empty node under `parent`, or at the top of the current scene.
  static Node* Create(std::string name, Node* parent = nullptr);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  // A copy of the subtree as it is now, named "name(Clone)", with the same local values. Components take
  // over the fields they describe; references into the subtree point into the copy.
  Node* Clone(Node* parent = nullptr) const;
  // Takes effect at the end of the frame.
  void Destroy();
  bool IsDoomed() const { return doomed_; }

  // How the error line of a failed Require starts.
  static constexpr std::string_view kMissingPart = "missing part";

  std::string name;
  std::string tag;
  int layer = 0;  // 0 to 31; cameras and ray casts choose by it

  // The tree. Later children are drawn over earlier ones.
  Node* Parent() const { return parent_ != nullptr && !parent_->isSceneRoot_ ? parent_ : nullptr; }
  // Null moves it to the top of its scene. Keeps the local values (the anchored position, for a rectangle).
  void SetParent(Node* parent);
  void SetParentKeepingWorld(Node* parent);
  // Copy the list before a loop that adds, removes or reorders children.
  const std::vector<Node*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const;  // null outside the range
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  void SetAsLastSibling();
  bool IsInside(const Node* ancestor) const;  // also true for the node itself
  // By child names such as "bk/num", hidden ones included; "" and "." are this node, ".." its parent.
  Node* Find(std::string_view path) const;
  // The nearest descendant of that name, level by level.
  Node* FindDescendant(std::string_view name) const;
  // Find, for a child that the template must have: a miss is logged as an error that names this node's path
  // and the child, so that a screen whose template moved or lost a part says so instead of doing nothing.
  // Optional parts keep Find.
  Node* Require(std::string_view path) const;
  Node* RequireDescendant(std::string_view name) const;
  // The names from the top of the scene, joined by "/".
  std::string Path() const;

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActive() const { return active_; }  // itself and all its ancestors
  void SetActive(bool active);

  // Transform.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
  void SetWorldPosition(Vec3 position);
  Quat WorldRotation() const;
  void SetWorldRotation(Quat rotation);
  Vec3 WorldEuler() const { return ToEuler(WorldRotation()); }
  void SetWorldEuler(Vec3 degrees) { SetWorldRotation(FromEuler(degrees)); }
  Vec3 WorldScale() const;
  Vec3 Forward() const { return WorldRotation() * Vec3(0, 0, 1); }
  void LookAt(Vec3 worldPoint) { SetWorldRotation(LookRotation(worldPoint - WorldPosition())); }
  const Mat4& WorldMatrix() const;  // cached
  Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
  Vec3 WorldToLocal(Vec3 point) const;

  // Rectangle. Anchors are fractions of the parent's rectangle and the pivot a fraction of this one, from the
  // bottom left; all start in the middle. The size is that of the anchors' span plus the size delta.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return Vec2(anchored_); }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);  // whatever the anchors
  Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  Rect WorldRect() const;  // the box around the corners

  // Grows whenever this node or a descendant is moved, resized, shown, hidden, added, removed or reordered.
  std::uint64_t Revision() const { return revision_; }

  // Components.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // OnCreate and OnEnable run inside the call when the node is active.
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  // T may also be a base class or an interface. Null when there is none.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  Component* GetComponent(std::string_view typeName) const;
  template <class T>
  T* GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found != nullptr ? found : AddComponent<T>();
  }
  // The component of the node at `path`; null when either is missing.
  template <class T>
  T* Find(std::string_view path) const {
    const Node* node = Find(path);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
  }
  // Require, and the node must also carry a T.
  template <class T>
  T* Require(std::string_view path) const {
    const Node* node = Require(path);
    if (node == nullptr) return nullptr;
    T* found = node->GetComponent<T>();
    if (found == nullptr) ReportMissing(node->Path(), ComponentRegistry::NameOf(typeid(T)));
    return found;
  }
  // These two start with the node itself and include hidden nodes.
  template <class T>
  T* GetComponentInChildren() const {
    T* found = GetComponent<T>();
    for (auto child = children_.begin(); found == nullptr && child != children_.end(); ++child) {
      found = (*child)->GetComponentInChildren<T>();
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren() const {
    std::vector<T*> all;
    Visit([&all](const Node& node) {
      if (T* found = node.GetComponent<T>()) all.push_back(found);
    });
    return all;
  }
  // Component::Call on every component; false when none has the method.
  bool Call(std::string_view method, const std::string& argument = {});

  // This node, then its descendants, parents first. The visitor must not change the tree.
  template <class F>
  void Visit(F&& visitor) const {
    visitor(const_cast<Node&>(*this));
    for (const Node* child : children_) child->Visit(visitor);
  }

 private:
  friend class Lifecycle;
  friend class NodeBuilder;
  friend class Scenes;

  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  // The error line of a Require that found nothing: `what` is a child's path or a component's name.
  static void ReportMissing(const std::string& where, std::string_view what);

  void Link(Node* parent);
  void Unlink();
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void UpdateRect();
  void Moved();
  void InvalidateWorld();
  void Touch();
  void NotifyShapeChanged();

  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // owned
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 anchored_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1};
  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{0}, size_{0};
  mutable Mat4 world_{1};
  mutable bool worldValid_ = false;
  std::uint64_t revision_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool doomed_ = false;
  bool isSceneRoot_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}

}  // namespace engine
