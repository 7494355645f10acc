#include "game/abbr/KivTaskPoint.h"

#include "game/abbr/KivRoomCamera.h"
#include "game/lib/utility/KivToolsUtility.h"

namespace KivFramework {

REGISTER_COMPONENT(KivTaskPoint);

void KivTaskPoint::Describe(Fields& fields) {
  fields.Value("data", data);
  fields.Value("iseditor", iseditor);
  fields.Optional("path", path);
}

void KivTaskPoint::SetData() {
  if (const Camera* camera = Camera::Main()) data.SetData(*camera);
}

void KivTaskPoint::Goto() {
  Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  data.SetCamera(*camera);
  if (auto* room = camera->GetComponent<KivRoomCamera>()) room->currentData(data);
}

// Outside the authoring scene a stop has no flight to try, and a tap does nothing; nor does a press that
// begins over the interface.
void KivTaskPoint::OnPointerDown(const PointerEvent& event) {
  KivRoomCamera* camera = KivRoomCamera::Instance();
  if (!iseditor || camera == nullptr || KivToolsUtility::IsPointerOverUIObject(event.position)) return;
  std::vector<Vec3> way{camera->data.cameraPosition};
  // The same points as the exported layout gives the game's flight: every child of the stop's path.
  if (path) {
    for (const Node* point : path->Children()) way.push_back(point->WorldPosition());
  }
  way.push_back(data.cameraPosition);
  camera->MoveTo(*this, way);
}

}  // namespace KivFramework
