/*
 * Implements the rectangle, easing and rotation helpers on top of glm. Angles come in and go out
 * as degrees, and WrapDegrees brings them into one turn for both DeltaAngle and ToEuler.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float WrapDegrees(float degrees) {
  // floor rounds down for negatives too: -90 gives -90 + 360 = 270.
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle can round up to 360 itself, so values this close to a full turn become
  // 0.
  return wrapped > 359.9995f ? 0 : wrapped;
}

}  // namespace

Rect Rect::FromCorners(Vec2 a, Vec2 b) {
  const Vec2 min = glm::min(a, b);
  const Vec2 size = glm::abs(b - a);
  return {min.x, min.y, size.x, size.y};
}

bool Rect::Overlaps(const Rect& other) const {
  return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
         other.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  // The overlap test is needed because FromCorners takes absolute sizes and would turn a gap into
  // a rectangle.
  return Overlaps(other) ? FromCorners(min, glm::min(Max(), other.Max())) : Rect{min.x, min.y, 0, 0};
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

bool Approximately(float a, float b) {
  // The tolerance is 1e-6 up to magnitude 1 and grows with the values beyond: about 0.001 at 1000.
  return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The exact step of a critically damped spring: offset(t) = (offset + slope * t) * exp(-omega * t).
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float offset = current - target;
  // Uses the velocity from before the step, so it must be computed before `velocity` is
  // overwritten.
  const float slope = velocity + omega * offset;
  const float decay = std::exp(-omega * deltaTime);
  velocity = (velocity - omega * slope * deltaTime) * decay;
  return target + (offset + slope * deltaTime) * decay;
}

float DeltaAngle(float from, float to) {
  const float delta = WrapDegrees(to - from);
  // From 10 to 350 wraps to 340 and gives -20; exactly 180 stays positive.
  return delta > 180 ? delta - 360 : delta;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // m[2] is the turned forward axis; the length of its horizontal part is the cosine of the pitch.
  // Near zero it leaves atan2 no usable yaw.
  const float cosPitch = std::hypot(m[2][0], m[2][2]);
  Vec3 radians(std::atan2(-m[2][1], cosPitch), 0, 0);
  if (cosPitch > 1e-4f) {
    radians.y = std::atan2(m[2][0], m[2][2]);
    radians.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Straight up or down, yaw and roll are the same turn.
    radians.y = std::atan2(-m[0][2], m[0][0]);
  }
  const Vec3 degrees = glm::degrees(radians);
  return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < 1e-6f) return {1, 0, 0, 0};
  forward = glm::normalize(forward);
  // With `up` along `forward` there is no sideways axis to build from, so another one is picked
  // that is not parallel to it.
  if (glm::length(glm::cross(up, forward)) < 1e-6f)
    up = std::abs(forward.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  return glm::quatLookAtLH(forward, up);
}

}  // namespace engine
