/*
 * Turns a node's position and rotation into view and projection matrices, and converts points
 * between screen and world. Projection and the point conversions share VerticalFieldOfView and
 * AxisHeight, so that a screen point matches what is drawn there; a change to the framing belongs
 * in those two. Cameras enter and leave the enabled list through their hooks, and Main and All
 * read it.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/EnabledList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"

namespace engine {

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
  for (Camera* camera : EnabledList<Camera>::All()) {
    if (camera->GetNode()->tag == "MainCamera") return camera;
  }
  return nullptr;
}

// Sorts a copy, so the shared list keeps its enabling order, which also decides between cameras of
// equal depth.
std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = EnabledList<Camera>::All();
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

bool Camera::Sees(int layer) const {
  return layers.empty() || std::ranges::count(layers, layer) > 0;
}

// The inverse of the node's placement: the conjugate undoes a unit rotation. The node's scale
// plays no part.
Mat4 Camera::View() const {
  return glm::translate(glm::mat4_cast(glm::conjugate(GetNode()->WorldRotation())),
                        -GetNode()->WorldPosition());
}

Mat4 Camera::Projection(float aspect) const {
  if (orthographic) return glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, nearPlane, farPlane);
  const Mat4 lens =
      glm::perspectiveLH_NO(glm::radians(VerticalFieldOfView(aspect)), aspect, nearPlane, farPlane);
  // Applied after the lens, the shift is multiplied by w and so is the same share of the screen at
  // every distance.
  return glm::translate(Mat4(1), Vec3(0, AxisHeight(aspect), 0)) * lens;
}

float Camera::VerticalFieldOfView(float aspect) const {
  // The negated test also catches NaN. With keepWidth 0 a positive aspect returns here too.
  if (!(aspect > 0) || aspect >= keepWidth) return fieldOfView;
  // Widens the angle so that slope times aspect stays constant: 90 degrees with keepWidth 1 on
  // aspect 0.5 gives slope 2, about 127 degrees.
  const float slope = std::tan(glm::radians(fieldOfView) / 2) * keepWidth / aspect;
  return glm::degrees(2 * std::atan(slope));
}

float Camera::AxisHeight(float aspect) const {
  if (orthographic || !(aspect > 0) || aspect >= keepWidth) return 0;
  const float kept = std::tan(glm::radians(fieldOfView) / 2);
  const float seen = kept * keepWidth / aspect;
  // With kept 1 and seen 2, keepBelow 0.5 gives 0 and keepBelow 1 gives 0.5: the kept view then
  // fills the upper half, and the added height lies below it.
  return (2 * keepBelow - 1) * (seen - kept) / seen;
}

Vec2 Camera::HalfExtent(float distance) const {
  const float aspect = Screen::Width() / Screen::Height();
  const float halfHeight =
      orthographic ? size : distance * std::tan(glm::radians(VerticalFieldOfView(aspect)) / 2);
  return {halfHeight * Screen::Width() / Screen::Height(), halfHeight};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = View() * Vec4(point, 1);
  const Vec2 half = HalfExtent(seen.z);
  // A perspective extent is 0 at distance 0; such a point is put on the view's axis instead of
  // dividing by zero.
  const Vec2 fromCenter =
      (half.y != 0 ? Vec2(seen) / half : Vec2(0)) + Vec2(0, AxisHeight(Screen::Width() / Screen::Height()));
  return {(fromCenter + 1.0f) * 0.5f * Screen::Size(), seen.z};
}

// Inverts WorldToScreen, so the axis shift must come off before the extent scales the offset.
Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Vec2 fromCenter =
      Vec2(point) / Screen::Size() * 2.0f - 1.0f - Vec2(0, AxisHeight(Screen::Width() / Screen::Height()));
  return GetNode()->WorldPosition() +
         GetNode()->WorldRotation() * Vec3(fromCenter * HalfExtent(point.z), point.z);
}

// Two points under the same pixel give the direction, which serves both projections: orthographic
// rays come out parallel. Distances along the ray count from the near plane, not from the camera.
Ray Camera::ScreenRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorld({point, nearPlane});
  return {origin, glm::normalize(ScreenToWorld({point, nearPlane + 10}) - origin)};
}

void Camera::Describe(Fields& fields) {
  fields.Value("orthographic", orthographic);
  fields.Value("size", size);
  fields.Value("fieldOfView", fieldOfView);
  fields.Value("keepWidth", keepWidth);
  fields.Value("keepBelow", keepBelow);
  fields.Value("near", nearPlane);
  fields.Value("far", farPlane);
  fields.Value("depth", depth);
  fields.Value("background", background);
  fields.Value("layers", layers);
}

void Camera::OnEnable() {
  EnabledList<Camera>::Add(this);
}
void Camera::OnDisable() {
  EnabledList<Camera>::Remove(this);
}

}  // namespace engine
