// Small convex polygons in the pixels of the render target, and what is done to them before they are drawn.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Corner {
  Vec2 position{};
  Vec2 uv{};        // 0 to 1 across the picture
  float cover = 1;  // multiplies the opacity
};

class Polygon {
 public:
  Polygon() = default;
  Polygon(std::initializer_list<Corner> corners);

  const Corner* begin() const { return corners_.data(); }
  const Corner* end() const { return begin() + count_; }
  size_t size() const { return count_; }
  const Corner& operator[](size_t index) const { return corners_[index]; }

  Rect Bounds() const;
  Polygon Clipped(const Rect& clip) const;

 private:
  void Add(const Corner& corner);
  // Keeps the part where `sign * (position[axis] - limit)` is not negative.
  Polygon Cut(int axis, float limit, float sign) const;

  std::array<Corner, 8> corners_;  // a quad gains at most one for each side of a clip
  size_t count_ = 0;
};

// A rectangle whose sides and picture run along the axes, given by two opposite corners.
struct UprightQuad {
  Corner from, to;

  // None when the quad is turned, or no rectangle.
  static std::optional<UprightQuad> Of(const Polygon& quad);
  Polygon ToPolygon() const;
  Rect Bounds() const { return Rect::FromCorners(from.position, to.position); }

  // Moves it by less than a pixel so that a picture of about its size is shown texel for pixel. A picture
  // with a solid edge keeps touching its neighbours.
  void SnapToPixels(Vec2 texels, bool solidEdge);
  // The same rectangle with a round or oval hole, soft at its edge; the radii are across and up.
  std::vector<Polygon> WithHole(Vec2 center, Vec2 radii) const;
};

// A turned rectangle with its sides fading out over one pixel, which hides their steps. Any other quad is
// given back as it is.
std::vector<Polygon> WithSmoothSides(const Polygon& quad);

}  // namespace engine
