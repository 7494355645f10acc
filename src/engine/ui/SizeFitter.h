// Sizes its node to the label or layout group on the same node. The node grows around its pivot.
//   "SizeFitter": {}
//   "SizeFitter": {"axis": "vertical", "min": [0, 80], "max": [0, 600]}
//   axis   "horizontal", "vertical" or "both" (the default)
//   max    0 for no limit; a label wraps or shrinks to stay within it
#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Layout.h"

namespace engine {

class SizeFitter : public Layout {
 public:
  Axis GetAxis() const { return axis_; }
  void SetAxis(Axis axis) {
    axis_ = axis;
    Invalidate(GetNode());
  }
  void Describe(Fields& fields) override;

 protected:
  void Arrange() override;

 private:
  float Limited(float length, int component) const;

  Axis axis_ = Axis::Both;
  Vec2 min_{0};
  Vec2 max_{0};
};

}  // namespace engine
