/*
 * Works on axis-aligned boxes held as a `min` and a `max` corner.
 */
#include "engine/core/Bounds.h"

#include <algorithm>
#include <limits>

namespace engine {

std::array<Vec3, 8> Bounds::Corners() const {
  std::array<Vec3, 8> corners;
  // Bits 0, 1 and 2 choose x, y and z: corner 5 has the greatest x and z and the least y.
  for (int i = 0; i < 8; ++i)
    corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
  return corners;
}

void Bounds::Include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
  // Starts as a point inside the moved box, so that no outside point such as the origin gets
  // included.
  Bounds moved = Around(Vec3(transform * Vec4(Center(), 1)), Vec3(0));
  for (const Vec3& corner : Corners()) moved.Include(Vec3(transform * Vec4(corner, 1)));
  return moved;
}

std::optional<float> Bounds::Entry(Vec3 origin, Vec3 direction) const {
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces either misses or is not limited by them; dividing by 0 could
    // give NaN.
    if (direction[axis] == 0) {
      if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
      continue;
    }
    const float toMin = (min[axis] - origin[axis]) / direction[axis];
    const float toMax = (max[axis] - origin[axis]) / direction[axis];
    // A negative direction swaps the two, hence the min and max. From -3 along +1, a box from -1
    // to 1 is entered at 2 and left at 4.
    enter = std::max(enter, std::min(toMin, toMax));
    leave = std::min(leave, std::max(toMin, toMax));
  }
  // An origin inside the box gives 0, the starting value of `enter`.
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace engine
