/*
 * Carries a camera pose between three forms: a point of the room layout, a JSON record and the
 * live camera. SetData and SetCamera mirror each other, with maxScale holding the field of view
 * between them.
 */
#include "game/abbr/KivCameraData.h"

namespace KivFramework {
namespace {

// Clamps before the casts, so that a number outside the axes still gives a valid one: -3 gives 0,
// and 0.9 is cut to 0.
RotationAxis AxisOf(float number) {
  return static_cast<RotationAxis>(
      static_cast<int>(std::clamp(number, 0.f, static_cast<float>(RotationAxis::MouseXAndY))));
}

}  // namespace

KivCameraData KivCameraData::FromLayout(const KivMapAbJsonAreaPoint& point) {
  // The values are matched by position and must follow the order in which the members are
  // declared.
  return {TripleAt(point.cp), TripleAt(point.cr), AxisOf(point.ra), point.minrx, point.maxrx,
          point.minry,        point.maxry,        point.cs,         point.mins,  point.maxs};
}

void KivCameraData::SetData(const Camera& camera) {
  cameraPosition = camera.GetNode()->WorldPosition();
  cameraRotation = camera.GetNode()->WorldEuler();
  maxScale = camera.fieldOfView;
}

void KivCameraData::SetCamera(Camera& camera) const {
  camera.fieldOfView = maxScale;
  camera.GetNode()->SetWorldPosition(cameraPosition);
  camera.GetNode()->SetWorldEuler(cameraRotation);
  auto* control = camera.GetComponent<KivTouchControl>();
  // A camera without touch control takes the pose alone; there are no limits to set.
  if (control == nullptr) return;
  control->rotationAxis = rotationAxis;
  control->minimumX = minRotationX;
  control->maximumX = maxRotationX;
  control->minimumY = minRotationY;
  control->maximumY = maxRotationY;
}

void FromJson(const Json& json, KivCameraData& data) {
  json.Read("cameraPosition", data.cameraPosition).Read("cameraRotation", data.cameraRotation);
  json.Read("rotationAxis", data.rotationAxis).Read("canScale", data.canScale);
  json.Read("minRotationX", data.minRotationX).Read("maxRotationX", data.maxRotationX);
  json.Read("minRotationY", data.minRotationY).Read("maxRotationY", data.maxRotationY);
  json.Read("minScale", data.minScale).Read("maxScale", data.maxScale);
}

}  // namespace KivFramework
