#include "game/abbr/KivRoomCamera.h"

namespace KivFramework {

REGISTER_COMPONENT(KivRoomCamera);

void KivRoomCamera::Init(const KivMapAbJsonArea& overview) {
  data = KivCameraData::FromLayout(overview.point);
  GetNode()->SetWorldPosition(data.cameraPosition);
  GetNode()->SetLocalEuler(data.cameraRotation);
}

void KivRoomCamera::Describe(Fields& fields) {
  KivTouchControl::Describe(fields);
  fields.Value("data", data);
}

}  // namespace KivFramework
