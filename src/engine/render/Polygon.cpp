/*
 * Cuts and reshapes the quads that pictures are drawn with, whose corners carry a position, a
 * texture coordinate and a cover. New corners get all three by interpolation, so the picture stays
 * in place. An UprightQuad is a rectangle along the axes, held as two opposite corners, which can
 * be snapped to pixels or given a hole.
 */
#include "engine/render/Polygon.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kHoleSegments = 96;  // a multiple of 8, so that spokes meet the corners of the square around it
constexpr float kHoleSoftness = 3;  // pixels

bool Near(Vec2 a, Vec2 b, float tolerance) {
  return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

bool Same(const Corner& a, const Corner& b) {
  return Near(a.position, b.position, 0.01f) && Near(a.uv, b.uv, 1e-4f);
}

// The corner with the x of one and the y of the other.
Corner Cross(const Corner& x, const Corner& y) {
  return {{x.position.x, y.position.y}, {x.uv.x, y.uv.y}};
}

bool IsPictureEdge(float uv) {
  return uv < 1e-4f || uv > 1 - 1e-4f;
}

// Here whole means that the full picture is shown, and sameSize that its length is within a pixel
// of its texel count. A whole picture with soft edges is moved only at the same size; otherwise
// both ends are rounded.
void SnapAxis(float& from, float& to, float& fromUv, float& toUv, float texels, bool solidEdge) {
  const bool whole = std::abs(toUv - fromUv) > 0.999f;
  const bool sameSize = std::abs(std::abs(to - from) - std::abs(toUv - fromUv) * texels) < 1;
  if (whole && !solidEdge) {
    if (!sameSize) return;
    const float span = std::copysign(texels, to - from);
    // Centred again with the exact length: 10.3 to 74.1 with 64 texels becomes 10 to 74.
    from = std::round((from + to - span) / 2);
    to = from + span;
    return;
  }
  const float direction = to > from ? 1 : -1;
  from = std::round(from);
  to = std::round(to);
  if (whole && from == to) to += direction;  // a hairline stays visible
  if (whole || !sameSize) return;

  // A piece from the rim of a sliced or partly filled picture.
  const float uvSpan = std::copysign(std::abs(to - from) / texels, toUv - fromUv);
  // The end at the picture's edge stays, and the other moves to keep one texel a pixel: 31 pixels
  // of a picture of 100 texels reach from 0 to 0.31.
  if (IsPictureEdge(fromUv)) {
    toUv = fromUv + uvSpan;
  } else if (IsPictureEdge(toUv)) {
    fromUv = toUv - uvSpan;
  }
}

Vec2 HoleSpoke(int segment) {
  const float angle =
      2 * std::numbers::pi_v<float> * static_cast<float>(segment % kHoleSegments) / kHoleSegments;
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

Polygon::Polygon(std::initializer_list<Corner> corners) {
  for (const Corner& corner : corners) Add(corner);
}

void Polygon::Add(const Corner& corner) {
  if (count_ < corners_.size()) corners_[count_++] = corner;
}

Rect Polygon::Bounds() const {
  Vec2 low = corners_[0].position, high = low;
  for (const Corner& corner : *this) {
    low = glm::min(low, corner.position);
    high = glm::max(high, corner.position);
  }
  return Rect::FromCorners(low, high);
}

Polygon Polygon::Clipped(const Rect& clip) const {
  return Cut(0, clip.x, 1).Cut(0, clip.Max().x, -1).Cut(1, clip.y, 1).Cut(1, clip.Max().y, -1);
}

// Walks round the sides and keeps the corners on the inner side of the limit, which is above it
// for sign 1 and below for -1. A corner on the limit is kept itself and adds no crossing.
Polygon Polygon::Cut(int axis, float limit, float sign) const {
  Polygon result;
  for (size_t i = 0; i < count_; ++i) {
    const Corner& a = corners_[i];
    const Corner& b = corners_[(i + 1) % count_];
    const float insideA = sign * (a.position[axis] - limit), insideB = sign * (b.position[axis] - limit);
    if (insideA >= 0) result.Add(a);
    if (insideA * insideB < 0) {
      // From x 2 to 6 with a limit of 3 the distances are -1 and 3, so t is 0.25 and the new
      // corner lies at 3.
      const float t = insideA / (insideA - insideB);
      result.Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.cover, b.cover, t)});
    }
  }
  return result;
}

std::optional<UprightQuad> UprightQuad::Of(const Polygon& quad) {
  const Corner across = Cross(quad[2], quad[0]), above = Cross(quad[0], quad[2]);
  // Either winding will do, but the texture must run along the same axes.
  const bool upright =
      (Same(quad[1], across) && Same(quad[3], above)) || (Same(quad[1], above) && Same(quad[3], across));
  return upright ? std::optional(UprightQuad{quad[0], quad[2]}) : std::nullopt;
}

Polygon UprightQuad::ToPolygon() const {
  return {from, Cross(to, from), to, Cross(from, to)};
}

void UprightQuad::SnapToPixels(Vec2 texels, bool solidEdge) {
  for (const int axis : {0, 1}) {
    SnapAxis(from.position[axis], to.position[axis], from.uv[axis], to.uv[axis], texels[axis], solidEdge);
  }
}

std::vector<Polygon> UprightQuad::WithHole(Vec2 center, Vec2 radii) const {
  const Rect bounds = Bounds();
  std::vector<Polygon> pieces;
  // A piece wholly outside the quad still goes in, as a polygon with no corners.
  const auto add = [&](const Polygon& piece) { pieces.push_back(piece.Clipped(bounds)); };
  const auto at = [&](Vec2 position, float cover = 1) {
    const Vec2 part = (position - from.position) / (to.position - from.position);
    return Corner{position, from.uv + (to.uv - from.uv) * part, cover};
  };
  const auto addBox = [&](Vec2 low, Vec2 high) {
    if (low.x < high.x && low.y < high.y) add(UprightQuad{at(low), at(high)}.ToPolygon());
  };

  // Four boxes around a box of whole pixels, and spokes inside that.
  center = glm::round(center);
  const Vec2 half = glm::ceil(radii + kHoleSoftness);
  const Vec2 low = center - half, high = center + half;
  addBox(bounds.Min(), {bounds.Max().x, low.y});
  addBox({bounds.x, high.y}, bounds.Max());
  addBox({bounds.x, low.y}, {low.x, high.y});
  addBox({high.x, low.y}, {bounds.Max().x, high.y});

  // Cover rises from 0 at the hole's edge to 1 three pixels further out.
  const auto clear = [&](Vec2 spoke) { return at(center + spoke * radii, 0); };
  const auto dark = [&](Vec2 spoke) { return at(center + spoke * (radii + kHoleSoftness)); };
  // On the box, with the spokes of the diagonals at its corners.
  const auto rim = [&](Vec2 spoke) {
    // Dividing by the larger component carries the spoke out to the square: at 45 degrees (0.707,
    // 0.707) becomes (1, 1), the corner.
    return at(center + spoke / std::max(std::abs(spoke.x), std::abs(spoke.y)) * half);
  };
  for (int segment = 0; segment < kHoleSegments; ++segment) {
    const Vec2 a = HoleSpoke(segment), b = HoleSpoke(segment + 1);
    add({clear(a), dark(a), dark(b), clear(b)});
    add({dark(a), rim(a), rim(b), dark(b)});
  }
  return pieces;
}

std::vector<Polygon> WithSmoothSides(const Polygon& quad) {
  const Vec2 side = quad[1].position - quad[0].position, otherSide = quad[3].position - quad[0].position;
  const bool isRectangle = Near(quad[0].position + side + otherSide, quad[2].position, 0.01f);
  // Sides under a pixel would turn inside out when moved in by half a pixel from both ends.
  if (!isRectangle || glm::length(side) < 1 || glm::length(otherSide) < 1) return {quad};

  std::array<Corner, 4> inner, outer;
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 here = quad[i].position;
    const Vec2 inwards = (glm::normalize(quad[(i + 1) % 4].position - here) +
                          glm::normalize(quad[(i + 3) % 4].position - here)) *
                         0.5f;
    // At a right angle the corner moves half a pixel along both sides: (10, 10) gives, say, (10.5,
    // 10.5) inside and (9.5, 9.5) outside, so cover falls to 0 across one pixel. Both share a
    // texture coordinate, so the fringe repeats the picture's edge.
    inner[i] = {here + inwards, quad[i].uv, 1};
    outer[i] = {here - inwards, quad[i].uv, 0};
  }
  std::vector<Polygon> pieces{{inner[0], inner[1], inner[2], inner[3]}};
  for (size_t i = 0; i < 4; ++i)
    pieces.push_back({inner[i], outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4]});
  return pieces;
}

}  // namespace engine
