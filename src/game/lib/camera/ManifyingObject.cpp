#include "game/lib/camera/ManifyingObject.h"

#include "engine/scene/MeshRenderer.h"

namespace KivFramework {

REGISTER_COMPONENT(ManifyingObject);

void ManifyingObject::OnFrame() {
  const Camera* camera = Camera::Main();
  auto* renderer = GetComponent<MeshRenderer>();
  if (camera == nullptr || renderer == nullptr) return;
  const Vec3 point = camera->WorldToScreen(GetNode()->WorldPosition());
  renderer->GetMaterial().SetVector("_ObjScreenPos", Vec4(Vec2(point) / Screen::Size(), point.z, 0));
}

}  // namespace KivFramework
