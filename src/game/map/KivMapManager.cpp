#include "game/map/KivMapManager.h"

namespace KivFramework {

REGISTER_COMPONENT(KivMapManager);

void KivMapManager::SwitchGame() {
  if (curRoom) curRoom->SetActive(!curRoom->IsActiveSelf());
}

}  // namespace KivFramework
