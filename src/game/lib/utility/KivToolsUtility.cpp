#include "game/lib/utility/KivToolsUtility.h"

#include "engine/ui/Pointer.h"
#include "game/common/KivDateTools.h"

namespace KivFramework {

void KivToolsUtility::StateChange(Node* parent, int idx) {
  Node* shown = parent != nullptr ? parent->Child(idx) : nullptr;
  if (shown == nullptr) return Log::Error("out of range");
  for (Node* child : std::vector(parent->Children())) child->SetActive(false);
  shown->SetActive(true);
}

bool KivToolsUtility::IsPointerOverUIObject(Vec2 screenPoint) {
  return Pointer::IsOverUi(screenPoint);
}

int KivToolsUtility::GetCurTime() {
  return KivDateTools::GetCurtm();
}

}  // namespace KivFramework
