#include "game/abbr/KivClickDecorate.h"

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/abbr/decorate/KivUIDecorate.h"
#include "game/common/Hux.h"
#include "game/lib/utility/KivToolsUtility.h"

namespace KivFramework {

REGISTER_COMPONENT(KivClickDecorate);

void KivClickDecorate::Init(const std::string& id) {
  ID = id.size() > 1 ? ParseInt(std::string_view(id).substr(1)).value_or(0) : 0;
  if (GetNode()->GetComponent<BoxCollider>() == nullptr) {
    Hux::Error(fmt::format("rw no BoxCollider {}  {}", id, GetNode()->name));
  }
}

void KivClickDecorate::OnStart() {
  target = GetNode()->Find("target");
}

bool KivClickDecorate::IsTap(Vec2 from, Vec2 to) {
  const Vec2 moved = to - from;
  return glm::dot(moved, moved) <= kTapSlop;
}

void KivClickDecorate::OnPointerDown(const PointerEvent& event) {
  if (KivToolsUtility::IsPointerOverUIObject(event.position)) {
    block = true;
    return;
  }
  mouse = event.position;
  block = false;
}

void KivClickDecorate::OnPointerUp(const PointerEvent& event) {
  if (block || !IsTap(mouse, event.position)) return;
  LookAt();
}

void KivClickDecorate::LookAt() {
  KivDecorateData* state = KivDecorateData::Instance();
  const KivUIDecorate* screen = KivUIDecorate::Instance();
  if (state->GetCurTaskID(ID) == -1 || screen == nullptr || !screen->Into() || screen->GetBuying()) return;
  const HomeInfo* info = state->GetHomeInfo(ID);
  if (info == nullptr) return;
  // Without a "target" of its own the camera turns to the task's point, as for the purchase: the style panel
  // stands beside that point, and the room's layout puts it where the panel leaves the object in view.
  Vec3 point = GetNode()->WorldPosition();
  if (target) {
    point = target->WorldPosition();
  } else {
    state->TaskPointLocation(ID, [&point](Vec3 at) { point = at; });
  }
  const int task = ID;
  state->LookAt(false, point, Bind([task] {
                  if (KivUIDecorate* decorate = KivUIDecorate::Instance())
                    decorate->ShowDecorate(task, false);
                }),
                info->area);
}

}  // namespace KivFramework
