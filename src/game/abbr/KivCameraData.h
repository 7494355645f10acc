// One pose of the room camera, with the limits of turning and zooming from it. In a template its members
// are those of this record.
#pragma once

#include "game/Game.h"
#include "game/abbr/KivMapAbJson.h"
#include "game/lib/camera/KivTouchControl.h"

namespace KivFramework {

struct KivCameraData {
  static KivCameraData FromLayout(const KivMapAbJsonAreaPoint& point);

  Vec3 cameraPosition{0};
  Vec3 cameraRotation{0};
  RotationAxis rotationAxis = RotationAxis::LockAll;
  float minRotationX = 0;
  float maxRotationX = 360;
  float minRotationY = -60;
  float maxRotationY = 60;
  bool canScale = false;
  float minScale = 1;  // the field of view at which a flight to this pose ends
  float maxScale = 2;  // the field of view that was captured with the pose

  // Takes the camera's pose, and gives it back with the limits.
  void SetData(const Camera& camera);
  void SetCamera(Camera& camera) const;
};

void FromJson(const Json& json, KivCameraData& data);

}  // namespace KivFramework
