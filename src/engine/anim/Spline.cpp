/*
 * Tabulates the curve's length at even parameter steps, then uses the table to turn a fraction of
 * the length into a parameter. Distances between steps are straight lines, so the even speed is an
 * approximation.
 */
#include "engine/anim/Spline.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace engine {
namespace {

constexpr int kStepsPerSegment = 10;

}  // namespace

Spline::Spline(std::vector<Vec3> points) : points_(std::move(points)), lengths_{0} {
  // A repeated point would put a small loop into the curve.
  const auto coincide = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; };
  points_.erase(std::unique(points_.begin(), points_.end(), coincide), points_.end());
  // A single point gives no steps; At then returns that point for every fraction.
  const auto steps = static_cast<int>(points_.size() - 1) * kStepsPerSegment;
  for (int i = 0; i < steps; ++i) {
    const auto step = static_cast<float>(i);
    lengths_.push_back(lengths_.back() + glm::distance(AtStep(step), AtStep(step + 1)));
  }
}

Vec3 Spline::At(float fraction) const {
  const float length = std::max(fraction, 0.0f) * lengths_.back();
  // The first entry beyond `length`, so the divisor below is above 0. With lengths {0, 1, 3} and a
  // fraction of 0.5, 1.5 lies a quarter past step 1.
  const auto after = std::ranges::upper_bound(lengths_, length);
  if (after == lengths_.end()) return points_.back();
  const auto before = after - 1;
  return AtStep(static_cast<float>(before - lengths_.begin()) + (length - *before) / (*after - *before));
}

Vec3 Spline::AtStep(float step) const {
  const auto point = [this](int i) {
    // Repeats the end points where the curve needs neighbours beyond them.
    return points_[std::clamp(i, 0, static_cast<int>(points_.size()) - 1)];
  };
  const float along = step / kStepsPerSegment;
  const int i = static_cast<int>(along);
  return glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), along - static_cast<float>(i));
}

}  // namespace engine
