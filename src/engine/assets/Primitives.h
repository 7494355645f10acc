// The white shapes that models are put together from. Surfaces shade smoothly across gentle bends and
// keep their sharp edges.
#pragma once

#include <span>

#include "engine/assets/Mesh.h"

namespace engine::primitives {

// Stands on the origin; its edges are rounded with the radius `bevel`.
Mesh Box(Vec3 size, float bevel);

// A profile of (radius, height) points, outside on its right, swept about y through `arc` degrees
// from +x towards +z. A full turn has `sides` sides.
Mesh Lathe(std::span<const Vec2> profile, int sides, float arc = 360);

// Stands on the origin. A top radius of 0 makes a cone.
Mesh Cylinder(float radius, float height, float topRadius, int sides, float arc = 360);

// Centred on the origin.
Mesh Sphere(float radius, int sides, float arc = 360);

// Centred on the origin, lying flat.
Mesh Torus(float radius, float thickness, int sides, float arc = 360);

// An outline in x and y that does not cross itself, made `depth` thick about z = 0.
Mesh Extrude(std::span<const Vec2> outline, float depth);

// A round bar through the points.
Mesh Rod(std::span<const Vec3> points, float radius, int sides);

}  // namespace engine::primitives
