// Vectors, colours and rectangles. Space is left-handed with y up; angles are degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Not premultiplied; each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// (x, y) is the bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 a, Vec2 b);
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& other) const;
  // Of size zero when they do not overlap.
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // of length 1

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// Not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
Color Lerp(const Color& from, const Color& to, float t);
bool Approximately(float a, float b);

// One step of a critically damped approach that takes about `smoothTime`; `velocity` is kept between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// The shorter turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
// Euler angles are applied z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
// The rotation that turns +z to `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace engine
