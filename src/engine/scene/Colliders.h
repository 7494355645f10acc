// Boxes that rays can hit, and the ray casts. Only enabled colliders of active nodes are hit.
//   "BoxCollider": {"center": [0, 0.5, 0], "size": [1, 1, 1]}
//   "BoxCollider": {}                   the box around the node's model
//   "BoxCollider": {"exact": true}      a ray must also touch the model itself
//   "BoxCollider2D": {"offset": [0, 0], "size": [2, 1]}
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/scene/Node.h"

namespace engine {

class BoxCollider : public Component {
 public:
  Vec3 center{0};
  std::optional<Vec3> size;
  bool exact = false;

  Bounds WorldBounds() const;
  // How far along the ray it is hit. A ray that starts inside the box does not hit it.
  std::optional<float> Intersect(const Ray& ray) const;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Bounds LocalBounds() const;
};

// Lies in the world's x and y, whatever its z.
class BoxCollider2D : public Component {
 public:
  Vec2 offset{0};
  Vec2 size{1};

  Bounds WorldBounds() const;
  // How far along the ray it is hit: 0 when the ray starts inside.
  std::optional<float> Intersect(const Ray& ray) const;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct RayHit {
  Ref<Node> node;  // the collider's
  Vec3 point{0};
  float distance = 0;
};

class Physics {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::max();

  // The nearest BoxCollider along the ray.
  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnlimited);
  // All of them, the nearest first.
  static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited);
  // The nearest BoxCollider2D. The hit's point has z = 0.
  static std::optional<RayHit> Raycast2D(Vec2 origin, Vec2 direction, float maxDistance = kUnlimited);
};

}  // namespace engine
