// A Catmull-Rom curve through points, walked at an even speed.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Spline {
 public:
  // Needs at least one point.
  explicit Spline(std::vector<Vec3> points);

  // The point after that fraction of the curve's length.
  Vec3 At(float fraction) const;

 private:
  Vec3 AtStep(float step) const;

  std::vector<Vec3> points_;
  std::vector<float> lengths_;  // from the start to each step
};

}  // namespace engine
