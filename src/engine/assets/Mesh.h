// Triangles with a normal and a colour at each corner: what a MeshRenderer draws.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

struct MeshVertex {
  Vec3 position{};
  Vec3 normal{};
  std::array<std::uint8_t, 3> color{255, 255, 255};
  std::uint8_t glow = 0;  // 255: shines in its own colour, whatever the light
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  // Three to a triangle, in the order that makes cross(b - a, c - a) point outwards.
  std::vector<std::uint32_t> indices;

  std::uint32_t AddVertex(Vec3 position, Vec3 normal);
  // Corners go round in either direction: their normals say which side is out. Slivers are left out.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  // Adds a copy of another mesh, moved by a transform that may also stretch and mirror it.
  void Append(const Mesh& other, const Mat4& transform);

  Bounds GetBounds() const;
  // How many times `direction` away from `origin` the nearest triangle is; none for a miss.
  std::optional<float> Intersect(Vec3 origin, Vec3 direction) const;
};

}  // namespace engine
