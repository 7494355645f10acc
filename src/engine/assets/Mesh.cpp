/*
 * Builds triangle meshes, merges them and casts rays at them. Vertices are added first, and
 * triangles refer to them by index. AddTriangle settles the winding from the corner normals;
 * Append preserves it under mirroring, and Intersect uses it to skip triangles seen from behind.
 */
#include "engine/assets/Mesh.h"

#include <cmath>
#include <span>

namespace engine {

std::uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal) {
  vertices.push_back({.position = position, .normal = normal});
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  constexpr float kSliver = 1e-8f;
  const MeshVertex &va = vertices[a], &vb = vertices[b], &vc = vertices[c];
  // Positive when the winding agrees with the normals. It shrinks with the triangle's area, so a
  // triangle with two corners in one place gives 0 and is dropped, as at the poles of a sphere.
  const float facing = glm::dot(glm::cross(vb.position - va.position, vc.position - va.position),
                                va.normal + vb.normal + vc.normal);
  if (std::abs(facing) < kSliver) return;
  if (facing < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  const glm::mat3 linear(transform);
  // Under uneven stretching only the inverse transpose keeps normals at right angles to the
  // surface. It also changes their length, hence the normalize.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  const Vec3 shift(transform[3]);
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  if (transform != Mat4(1)) {
    for (MeshVertex& vertex : std::span(vertices).subspan(first)) {
      vertex.position = linear * vertex.position + shift;
      vertex.normal = glm::normalize(forNormals * vertex.normal);
    }
  }
  // A mirror image reverses the winding, so two corners trade places to keep the triangle facing
  // outwards.
  const bool mirrored = glm::determinant(linear) < 0;
  for (std::size_t i = 0; i < other.indices.size(); i += 3) {
    indices.push_back(first + other.indices[i]);
    indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
    indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
  }
}

Bounds Mesh::GetBounds() const {
  if (vertices.empty()) return {};
  // Starts from a vertex, not from zero, so that the box does not stretch to the origin.
  Bounds bounds{vertices[0].position, vertices[0].position};
  for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

std::optional<float> Mesh::Intersect(Vec3 origin, Vec3 direction) const {
  std::optional<float> nearest;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 a = vertices[indices[i]].position;
    const Vec3 ab = vertices[indices[i + 1]].position - a, ac = vertices[indices[i + 2]].position - a;
    const Vec3 normal = glm::cross(ab, ac);
    // Zero or less means that the ray runs along the triangle or comes from behind; skipping it
    // also avoids a division by zero. With a = (0,0,0), b = (1,0,0), c = (0,1,0), a ray from
    // (0.25, 0.25, 2) along (0, 0, -2) has facing 2, u and v 0.25, and distance 1.
    const float facing = -glm::dot(direction, normal);
    if (facing <= 0) continue;
    const Vec3 across = glm::cross(origin - a, direction);
    const float u = glm::dot(ac, across) / facing, v = -glm::dot(ab, across) / facing;
    const float distance = glm::dot(origin - a, normal) / facing;
    if (u >= 0 && v >= 0 && u + v <= 1 && distance >= 0 && (!nearest || distance < *nearest))
      nearest = distance;
  }
  return nearest;
}

}  // namespace engine
