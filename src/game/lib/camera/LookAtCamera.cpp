#include "game/lib/camera/LookAtCamera.h"

namespace KivFramework {

REGISTER_COMPONENT(LookAtCamera);

void LookAtCamera::OnFrame() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  GetNode()->LookAt(camera->GetNode()->WorldPosition());
  GetNode()->SetLocalRotation(GetNode()->LocalRotation() * FromEuler(angle));
}

}  // namespace KivFramework
