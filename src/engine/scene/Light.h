// The key light, shining along its node's +z, and the ambient light. The one enabled last lights the scene.
//   "Light": {"color": "#6B6152", "sky": "#BCBFC7", "ground": "#A39485", "range": 12}
// A surface shows its own colour times the sum of the light on it. Shadows, and the shade that gathers in
// corners and under furniture, reach "range" from the node, which belongs at floor height.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
 public:
  Color color{0.4f, 0.37f, 0.3f};
  Color sky{0.72f, 0.73f, 0.77f};     // ambient light from above
  Color ground{0.64f, 0.58f, 0.53f};  // and from below
  float range = 12;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
