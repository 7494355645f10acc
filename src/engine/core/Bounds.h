// A box along the axes.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  std::array<Vec3, 8> Corners() const;
  void Include(Vec3 point);
  // The box around this one after a transform.
  Bounds Transformed(const Mat4& transform) const;
  // How many times `direction` away from `origin` the box begins: 0 from inside, none for a miss.
  std::optional<float> Entry(Vec3 origin, Vec3 direction) const;
};

}  // namespace engine
