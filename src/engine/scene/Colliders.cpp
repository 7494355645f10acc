/*
 * Casts rays against boxes placed by their nodes. Physics calls Hits, which walks the enabled
 * colliders of one class, asks each to intersect the ray and sorts the answers by distance. Each
 * collider tests in its node's own space, but the distances it returns are measured along the
 * world ray, so they can be compared across nodes and turned back into world points.
 */
#include "engine/scene/Colliders.h"

#include <algorithm>

#include "engine/scene/EnabledList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/MeshRenderer.h"

namespace engine {
namespace {

// Null both without a MeshRenderer and with one that has no model.
const Model* ModelOf(const Component& collider) {
  const auto* renderer = collider.GetComponent<MeshRenderer>();
  return renderer != nullptr ? renderer->model.get() : nullptr;
}

// The ray in a node's own space, its direction stretched so that distances along it stay those of the world.
// None for a node that is scaled flat.
std::optional<Ray> ToLocal(const Node& node, const Ray& ray) {
  // A zero determinant, as from scale (1, 1, 0), means that the matrix has no inverse.
  if (glm::determinant(node.WorldMatrix()) == 0) return std::nullopt;
  const Mat4 toLocal = glm::inverse(node.WorldMatrix());
  // The w of 0 keeps the node's position out of the direction. It must not be normalized: under
  // scale 2 a unit direction becomes 0.5 long, so a face 3 local units away is met at 6, its world
  // distance.
  return Ray{Vec3(toLocal * Vec4(ray.origin, 1)), Vec3(toLocal * Vec4(ray.direction, 0))};
}

template <class Collider>
std::vector<RayHit> Hits(const Ray& ray, float maxDistance) {
  std::vector<RayHit> hits;
  for (const Collider* collider : EnabledList<Collider>::All()) {
    const auto distance = collider->Intersect(ray);
    if (distance && *distance <= maxDistance) {
      hits.push_back({collider->GetNode(), ray.PointAt(*distance), *distance});
    }
  }
  // Colliders at equal distance keep the order in which they were enabled.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

// Takes the front as the nearest, so it needs the sorted list from Hits.
std::optional<RayHit> First(const std::vector<RayHit>& hits) {
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(BoxCollider2D);

// The model's box is used just when no size is given, and `center` is then ignored. Without a
// model a missing size counts as 1 on each axis.
Bounds BoxCollider::LocalBounds() const {
  const Model* model = ModelOf(*this);
  return !size && model != nullptr ? model->GetBounds() : Bounds::Around(center, size.value_or(Vec3(1)));
}

Bounds BoxCollider::WorldBounds() const {
  return LocalBounds().Transformed(GetNode()->WorldMatrix());
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const auto local = ToLocal(*GetNode(), ray);
  const auto entry = local ? LocalBounds().Entry(local->origin, local->direction) : std::nullopt;
  if (!entry) return std::nullopt;
  // The box is a quick filter here; its entry distance is dropped and the mesh gives the answer.
  if (const Model* model = ModelOf(*this); exact && model != nullptr) {
    return model->GetMesh().Intersect(local->origin, local->direction);
  }
  // An entry of 0 means that the ray starts inside, which is no hit here, unlike in BoxCollider2D.
  return *entry > 0 ? entry : std::nullopt;
}

void BoxCollider::Describe(Fields& fields) {
  fields.Value("center", center);
  fields.Value("size", size);
  fields.Value("exact", exact);
}

void BoxCollider::OnEnable() {
  EnabledList<BoxCollider>::Add(this);
}

void BoxCollider::OnDisable() {
  EnabledList<BoxCollider>::Remove(this);
}

Bounds BoxCollider2D::WorldBounds() const {
  return Bounds::Around({offset, 0}, {size, 0}).Transformed(GetNode()->WorldMatrix());
}

std::optional<float> BoxCollider2D::Intersect(const Ray& ray) const {
  const auto local = ToLocal(*GetNode(), ray);
  if (!local) return std::nullopt;
  // Dropping z from the local ray and giving the box no thickness puts both in the plane z = 0.
  return Bounds::Around({offset, 0}, {size, 0}).Entry({Vec2(local->origin), 0}, {Vec2(local->direction), 0});
}

void BoxCollider2D::Describe(Fields& fields) {
  fields.Value("offset", offset);
  fields.Value("size", size);
}

void BoxCollider2D::OnEnable() {
  EnabledList<BoxCollider2D>::Add(this);
}

void BoxCollider2D::OnDisable() {
  EnabledList<BoxCollider2D>::Remove(this);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance) {
  return First(RaycastAll(ray, maxDistance));
}

// The direction is used as it comes, so distances are world units just when it has unit length;
// Raycast2D normalizes its own.
std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
  return Hits<BoxCollider>(ray, maxDistance);
}

std::optional<RayHit> Physics::Raycast2D(Vec2 origin, Vec2 direction, float maxDistance) {
  // Normalizing a zero direction would divide by zero, so it stays zero.
  if (direction != Vec2(0)) direction = glm::normalize(direction);
  return First(Hits<BoxCollider2D>({{origin, 0}, {direction, 0}}, maxDistance));
}

}  // namespace engine
