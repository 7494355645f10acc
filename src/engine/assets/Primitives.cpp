/*
 * Makes the basic shapes as meshes with normals. Round shapes are a profile in the plane of radius
 * and height, which Sweep turns about the y axis; Box, Extrude and Rod lay out their own rows of
 * vertices. JoinRows connects the rows, and AddCap or Triangulate closes flat ends with vertices
 * of their own. No shape works out its winding: AddTriangle takes that from the normals, so these
 * must point outwards.
 */
#include "engine/assets/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::primitives {
namespace {

// About 45.6 degrees: the corners of a regular octagon (45) are smoothed, those of a hexagon (60)
// stay sharp.
constexpr float kSmoothBend = 0.7f;  // cosine of the sharpest bend that still shades as a curve

Vec2 Direction(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Positive when b lies counter-clockwise of a, and zero when they are parallel.
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

struct EdgePoint {
  Vec2 position;
  Vec2 normal;
};

// The points of a line with the normals on its right. A sharp corner appears twice, once for each edge.
std::vector<EdgePoint> WithNormals(std::span<const Vec2> line, bool closed, float smoothBend = kSmoothBend) {
  std::vector<Vec2> points(line.begin(), line.end());
  if (closed) points.push_back(points.front());
  // Repeated points would give an edge of no length, which cannot be normalised. A cone needs
  // this: its top radius of 0 puts the last two points of the cylinder's profile in one place.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  std::vector<Vec2> normals;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 along = glm::normalize(points[i + 1] - points[i]);
    normals.emplace_back(along.y, -along.x);
  }
  std::vector<EdgePoint> result;
  for (std::size_t i = 0; i < points.size() && !normals.empty(); ++i) {
    // The ends of a closed line borrow the edge from the other end; those of an open line use
    // their only edge twice.
    const Vec2 before = i > 0 ? normals[i - 1] : closed ? normals.back() : normals.front();
    const Vec2 after = i < normals.size() ? normals[i] : closed ? normals.front() : normals.back();
    if (glm::dot(before, after) > smoothBend) {
      result.push_back({points[i], glm::normalize(before + after)});
    } else {
      result.insert(result.end(), {{points[i], before}, {points[i], after}});
    }
  }
  return result;
}

// Joins the mesh's vertices, which are rows of `columns` each, into a surface.
void JoinRows(Mesh& mesh, std::size_t columns) {
  const auto row = static_cast<std::uint32_t>(columns);
  for (std::uint32_t i = 0; i + row + 1 < mesh.vertices.size(); ++i) {
    if ((i + 1) % row != 0) mesh.AddQuad(i, i + 1, i + row + 1, i + row);
  }
}

// Closes a flat convex hole.
void AddCap(Mesh& mesh, std::span<const Vec3> corners, Vec3 normal) {
  // A fan from the first corner, which is why the hole must be convex. The corners are added anew
  // because the sides' vertices there have other normals.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Vec3& corner : corners) mesh.AddVertex(corner, normal);
  for (auto i = first + 2; i < mesh.vertices.size(); ++i) mesh.AddTriangle(first, i - 1, i);
}

Mesh SharpBox(Vec3 size) {
  Mesh mesh;
  const Vec3 half = size / 2.f;
  for (int face = 0; face < 6; ++face) {
    Vec3 out{}, u{}, v{};
    // Faces 0 to 2 look along +x, +y and +z, faces 3 to 5 the opposite way. For face 4 the middle
    // comes to y = 0, so the box stands on the origin.
    out[face % 3] = face < 3 ? 1 : -1;
    u[(face + 1) % 3] = half[(face + 1) % 3];
    v[(face + 2) % 3] = half[(face + 2) % 3];
    const Vec3 middle = Vec3(0, half.y, 0) + out * half;
    AddCap(mesh, std::array{middle - u - v, middle + u - v, middle + u + v, middle - u + v}, out);
  }
  return mesh;
}

Mesh Sweep(const std::vector<EdgePoint>& profile, int sides, float arc) {
  // A part of a circle gets its share of the sides, rounded up: 18 sides over 90 degrees give 5
  // steps. There is one more column than steps, so a full circle repeats its first column and
  // JoinRows needs no wrapping.
  const int steps = std::max(1, static_cast<int>(std::ceil(sides * arc / 360)));
  Mesh mesh;
  for (const auto& [at, normal] : profile) {
    for (int step = 0; step <= steps; ++step) {
      const Vec2 out = Direction(arc * step / steps);
      mesh.AddVertex({at.x * out.x, at.y, at.x * out.y}, {normal.x * out.x, normal.y, normal.x * out.y});
    }
  }
  JoinRows(mesh, steps + 1);
  return mesh;
}

// `steps` edges of a circle in a lathe's profile, from its bottom through `arc` degrees.
std::vector<EdgePoint> RoundProfile(Vec2 middle, float radius, int steps, float arc) {
  std::vector<EdgePoint> profile;
  for (int step = 0; step <= steps; ++step) {
    // Begins at the bottom and goes by way of the outer side: 180 degrees reach the top, and 360
    // come back to the start, closing a tube.
    const Vec2 out = Direction(arc * step / steps - 90);
    profile.push_back({middle + out * radius, out});
  }
  return profile;
}

// Cuts a counter-clockwise outline into triangles by clipping its ears.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<std::uint32_t, 3>> triangles;
  // Misses counts the corners tried since the last cut. Once every corner left has failed, the
  // loop gives up with the triangles it has, so an outline that crosses itself cannot keep it
  // running.
  for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
    i %= left.size();
    const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const auto inside = [&](std::uint32_t other) {
      const Vec2 p = outline[other];
      // Compares positions, not indices, so that another point in the same place as a corner does
      // not block the ear.
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    // Not an ear if the outline bends inwards here or another remaining point lies in the
    // triangle.
    if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, inside)) {
      ++i;
      ++misses;
      continue;
    }
    triangles.push_back(ear);
    // Now i already names the next corner, or is wrapped by the remainder above. A square is cut
    // at corner 0, then at 1, and two triangles result.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    misses = 0;
  }
  return triangles;
}

}  // namespace

Mesh Box(Vec3 size, float bevel) {
  // A bevel cannot exceed half the shortest side, or inner would turn negative and the box inside
  // out.
  bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
  if (bevel <= 0) return SharpBox(size);
  // A ball whose eighths are pulled apart to the box's corners.
  const int steps = bevel < 0.05f ? 1 : 2;
  const Vec3 inner = size / 2.f - bevel;
  const Vec3 middle(0, size.y / 2, 0);
  constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  const int columns = 4 * (steps + 1);
  Mesh mesh;
  for (int row = 0; row < 2 * (steps + 1); ++row) {
    // The ball's middle row occurs twice, once for each half, and the gap between the two becomes
    // the upright sides. With one step the four rows rise at -90, 0, 0 and 90 degrees; columns
    // double in the same way at each corner.
    const int upper = row / (steps + 1);
    const Vec2 rise = Direction(90.f * (row - upper) / steps - 90);
    for (int column = 0; column <= columns; ++column) {
      const int corner = column % columns / (steps + 1);
      const Vec2 out = Direction(90.f * (column % columns - corner) / steps);
      const Vec3 normal(out.x * rise.x, rise.y, out.y * rise.x);
      const Vec3 side(kCorners[corner].x, upper ? 1 : -1, kCorners[corner].y);
      mesh.AddVertex(middle + inner * side + normal * bevel, normal);
    }
  }
  JoinRows(mesh, columns + 1);
  // The first and last rows lie flat around the inner rectangle, which is still open.
  for (const float y : {0.f, size.y}) {
    std::vector<Vec3> corners;
    corners.reserve(std::size(kCorners));
    for (const Vec2& corner : kCorners) corners.emplace_back(corner.x * inner.x, y, corner.y * inner.z);
    AddCap(mesh, corners, {0, y > 0 ? 1 : -1, 0});
  }
  return mesh;
}

// The normals are on the right of the profile, so it must run from the bottom up for them to point
// outwards.
Mesh Lathe(std::span<const Vec2> profile, int sides, float arc) {
  return Sweep(WithNormals(profile, false), sides, arc);
}

Mesh Cylinder(float radius, float height, float topRadius, int sides, float arc) {
  // Begins and ends on the axis, so the sweep makes both flat ends too. The bend limit of 1 keeps
  // the rims sharp even on a very flat cone.
  const std::array<Vec2, 4> profile{{{0, 0}, {radius, 0}, {topRadius, height}, {0, height}}};
  return Sweep(WithNormals(profile, false, 1), sides, arc);
}

Mesh Sphere(float radius, int sides, float arc) {
  // Half as many steps from pole to pole as around, but at least 3: 18 sides give 9.
  return Sweep(RoundProfile({}, radius, std::max(3, (sides + 1) / 2), 180), sides, arc);
}

Mesh Torus(float radius, float thickness, int sides, float arc) {
  // The thickness is the radius of the tube, so the ring reaches radius + thickness from the axis.
  return Sweep(RoundProfile({radius, 0}, thickness, thickness < 0.04f ? 4 : 6, 360), sides, arc);
}

Mesh Extrude(std::span<const Vec2> outline, float depth) {
  std::vector<Vec2> points(outline.begin(), outline.end());
  float area = 0;
  // Sums to twice the area, negative for a clockwise outline. Both WithNormals and Triangulate
  // need it counter-clockwise: one to point normals outwards, the other to recognise ears.
  for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  if (area < 0) std::ranges::reverse(points);

  Mesh mesh;
  for (const auto& [at, normal] : WithNormals(points, true)) {
    for (const float side : {-1.f, 1.f}) mesh.AddVertex({at, side * depth / 2}, {normal, 0});
  }
  // Each outline point made a row of two, back and front.
  JoinRows(mesh, 2);
  const auto triangles = Triangulate(points);
  for (const float side : {-1.f, 1.f}) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& at : points) mesh.AddVertex({at, side * depth / 2}, {0, 0, side});
    // The same triangles serve both ends; AddTriangle turns them over at the back.
    for (const auto& [a, b, c] : triangles) mesh.AddTriangle(first + a, first + b, first + c);
  }
  return mesh;
}

Mesh Rod(std::span<const Vec3> points, float radius, int sides) {
  // Needs at least one point, as the subtraction would wrap round on none.
  const std::size_t last = points.size() - 1;
  const auto heading = [&](std::size_t i) {
    // The direction between the two neighbours, so a ring at a bend leans halfway. The ends use
    // their single neighbour.
    return glm::normalize(points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]);
  };
  Mesh mesh;
  std::vector<Vec3> rims;
  // Carried along the bar, so that it does not twist.
  Vec3 across = std::abs(heading(0).y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec3 along = heading(i);
    // Takes out whatever part points along the bar, leaving the last ring's direction as little
    // changed as possible.
    across = glm::normalize(across - along * glm::dot(across, along));
    for (int side = 0; side <= sides; ++side) {
      const Vec2 turn = Direction(360.f * side / sides);
      const Vec3 out = across * turn.x + glm::cross(along, across) * turn.y;
      mesh.AddVertex(rims.emplace_back(points[i] + out * radius), out);
    }
  }
  JoinRows(mesh, sides + 1);
  // Each ring repeats its first point at the end; the caps leave out one of the pair.
  AddCap(mesh, std::span(rims).first(sides), -heading(0));
  AddCap(mesh, std::span(rims).last(sides), heading(last));
  return mesh;
}

}  // namespace engine::primitives
