// A view of the scene along its node's +z, filling the screen.
//   "Camera": {"orthographic": true, "size": 5.4, "depth": 1}
//   "Camera": {"fieldOfView": 40, "near": 0.3, "far": 100, "background": "#3FA7B5", "layers": [0]}
//   "Camera": {"fieldOfView": 35, "keepWidth": 1.25}
// keepWidth: on a screen narrower than that width over height, a perspective camera sees as far to the sides
// as on a screen of that shape, and more above and below, so that a scene framed for landscape keeps its
// middle whole on a phone held upright. By default 0: the vertical field of view stays as it is.
// keepBelow: the share of that added height that lies below the view the width keeps, the rest above; by
// default a half. More than a half looks lower, so that a view framed for landscape from above, with sky at
// its top, shows ground rather than sky above the scene on a tall screen.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
 public:
  // The enabled camera whose node has the tag "MainCamera", or null.
  static Camera* Main();
  // The enabled cameras in drawing order.
  static std::vector<Camera*> All();

  bool orthographic = false;
  float size = 5.4f;       // orthographic: half the height seen, in world units
  float fieldOfView = 60;  // perspective: vertical, in degrees, on a screen at least keepWidth wide
  float keepWidth = 0;
  float keepBelow = 0.5f;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  int depth = 0;                    // greater is drawn later
  std::optional<Color> background;  // none leaves what earlier cameras drew
  std::vector<int> layers;          // the node layers it sees; empty for all

  bool Sees(int layer) const;
  Mat4 View() const;
  // To OpenGL's clip space. `aspect` is width over height.
  Mat4 Projection(float aspect) const;
  // The vertical field of view in degrees on a screen of this width over height.
  float VerticalFieldOfView(float aspect) const;

  // In screen points z is the distance in front of the camera, in world units.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Ray ScreenRay(Vec2 point) const;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the width and height seen at that distance.
  Vec2 HalfExtent(float distance) const;
  // How far up the screen, in halves of its height, the view's axis lies on a screen of that shape.
  float AxisHeight(float aspect) const;
};

}  // namespace engine
